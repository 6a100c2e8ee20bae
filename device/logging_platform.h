// A HidPlatform that passes every call to another one and, while the HID log
// is on, writes each open, close and report (in hex) to it. Putting it in
// front of any backend logs that backend's traffic the same way.
#pragma once

#include "game_side.h"
#include "hid_platform.h"

namespace kestro {

// Wraps any backend so its calls are logged. It holds only a reference, so the wrapped platform
// must outlive it.
class LoggingHidPlatform final : public HidPlatform {
public:
    // Does not take ownership of inner.
    explicit LoggingHidPlatform(HidPlatform& inner) : inner_(inner) {}

    std::unique_ptr<HidDeviceSet> presentInterfaces() override;
    HidHandle open(const std::string& path, OpenMode mode,
                   const SecurityAttributes& security) override;
    // The failure queries are forwarded without logging, so they describe inner_'s last call,
    // which this wrapper made on the caller's behalf.
    OpenFailure lastOpenFailure() const override { return inner_.lastOpenFailure(); }
    OpenFailure lastStringFailure() const override { return inner_.lastStringFailure(); }
    // Looking up ids by path is forwarded without a log line.
    bool peekIds(const std::string& path, std::uint16_t& vendor, std::uint16_t& product) override {
        return inner_.peekIds(path, vendor, product);
    }
    bool close(HidHandle handle) override;
    void interfaceArrived(const std::string& path) override;
    bool getAttributes(HidHandle handle, HidAttributes& attributes) override;
    bool getIndexedString(HidHandle handle, std::uint32_t index, std::uint8_t* buffer,
                          std::uint32_t length) override;
    bool getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                               std::uint32_t length) override;
    bool getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                               std::uint32_t length) override;
    bool getProductString(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) override;
    bool getPreparsedData(HidHandle handle, PreparsedData& data) override;
    bool getCaps(PreparsedData data, HidCaps& caps) override;
    bool freePreparsedData(PreparsedData data) override;
    bool setFeature(HidHandle handle, const std::uint8_t* buffer, std::uint32_t length) override;
    bool getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) override;
    ReadResult readInputReports(HidHandle handle, std::uint8_t* buffer, std::uint32_t length,
                                Overlapped& overlapped, std::vector<ReportTime>* arrivals) override;
    EventHandle createEvent(const SecurityAttributes& security, bool manualReset,
                            bool initialState) override;
    // The game-side view and the GameSide objects come straight from inner_. Calls made later on
    // those objects do not pass through this wrapper and are not logged here.
    GameView gameView(const std::string& path, const HidAttributes& attributes) override {
        return inner_.gameView(path, attributes);
    }
    std::unique_ptr<GameSide> openGameSide(const std::string& path, const GameView& view) override {
        return inner_.openGameSide(path, view);
    }
    std::unique_ptr<GameSide> openPolledGameSide(const std::string& path,
                                                 const GameView& view) override {
        return inner_.openPolledGameSide(path, view);
    }

private:
    // Because this member is a reference, the wrapper cannot be reassigned to another backend
    // after construction.
    HidPlatform& inner_;
};

} // namespace kestro
