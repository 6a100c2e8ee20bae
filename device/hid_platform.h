// The operations the device link needs from the operating system's HID stack.
// Each backend (linux/, sim/, windows/) implements this interface; the device
// link is written once against it so that it behaves the same on all of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestro {

class GameSide;

// Opaque handle of an open interface. kNoHandle is what a failed open returns;
// every request made with it fails.
using HidHandle = std::intptr_t;
inline constexpr HidHandle kNoHandle = -1;

// Opaque preparsed report information of an open interface.
using PreparsedData = std::intptr_t;
// Opaque read event; 0 = none.
using EventHandle = std::intptr_t;

struct HidAttributes {
    std::uint32_t Size = 0;
    std::uint16_t VendorID = 0;
    std::uint16_t ProductID = 0;
    std::uint16_t VersionNumber = 0;
};

// Report lengths, each counting the report ID byte; 0 when the interface has
// no report of that type.
struct HidCaps {
    std::uint16_t InputReportByteLength = 0;
    std::uint16_t OutputReportByteLength = 0;
    std::uint16_t FeatureReportByteLength = 0;
};

struct SecurityAttributes {
    std::uint32_t nLength = 0;
    void* lpSecurityDescriptor = nullptr;
    std::int32_t bInheritHandle = 0;
};

// The record every input-report read is given. Offsets stay 0; hEvent carries
// the read event.
struct Overlapped {
    std::uintptr_t Internal = 0;
    std::uintptr_t InternalHigh = 0;
    std::uint32_t Offset = 0;
    std::uint32_t OffsetHigh = 0;
    EventHandle hEvent = 0;
};

enum class OpenMode { Synchronous, Overlapped };

// Why the last open failed, as far as the backend can tell.
struct OpenFailure {
    bool accessDenied = false; // the system refused access (EACCES/EPERM)
    std::string node;          // the node that was refused, e.g. /dev/hidraw3
};

enum class ReadOutcome {
    Reports,       // whole reports were read, back to back, newest last
    NothingQueued, // the interface is attached but has nothing to give now
    Failed,        // the interface is gone, or any other error
};

// How well a count of lost reports is known. A queue that drops reports
// without a word (the kernel's, a driver's) is found full, not counted: for
// a board that streams at a known period the gap in its stream tells how
// many went; for any other board only that some may have gone.
enum class LossCount {
    Exact,     // every report lost was counted
    Estimated, // some were inferred from a gap in a steady stream
    Possible,  // a queue overflowed uncounted: more may be lost than said
};

// The less certain of two counts, for a sum of both.
constexpr LossCount lessCertain(LossCount a, LossCount b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

// Where the reports a queue dropped lie against the reports of a read: the
// kernel's queue drops the newest, so what it lost came after the reports it
// kept; a ring that drops the oldest lost what came before them.
enum class LossSide {
    BeforeReports,
    AfterReports,
};

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::uint32_t count = 0; // bytes written into the buffer
    // Reports the board sent that were dropped unread, because nobody read
    // them before a queue was full: before these reports or after them. A
    // read never holds reports from both sides of a loss.
    std::uint32_t lost = 0;
    LossCount lostHow = LossCount::Exact;
    LossSide lostSide = LossSide::BeforeReports;
};

// What the system shows of a board to the programs that read it as a
// joystick (games, SDL, the system's own controller settings) rather than
// through its HID node, as far as the system tells without a request to the
// board. Which fields mean something depends on the system.
struct GameView {
    enum class System { Unknown, Linux, Windows };
    System system = System::Unknown;

    // Linux. Per bit of the board's input report that carries its buttons,
    // button n being bit n - 1, up to its last button: whether the kernel gave that button a key
    // code of the board's input device. A bit that is no button is false.
    std::vector<bool> buttons;
    // The kernel made an input device of the board at all.
    bool inputDevice = false;
    // The event node games read the buttons from, and whether the user who
    // runs this program may read it.
    std::string eventNode;
    bool eventNodeReadable = false;

    // Windows. The name the system keeps for the board's vendor and product
    // ID, and the registry key that holds it, as a user would type it; and
    // the product string the HID stack has of the board. UTF-8, empty where
    // there is none.
    std::string keptName;
    std::string keptNameKey;
    std::string productName;

    // Linux. Per button as in buttons: the key code its events carry on the
    // event node, 0 for a button that has none.
    std::vector<std::uint16_t> keyCodes;

    // Windows. The IDs by which the joystick interface of older games knows
    // the board.
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// When an input report arrived, as near as the backend can tell, on the
// clock that never jumps.
using ReportClock = std::chrono::steady_clock;
using ReportTime = ReportClock::time_point;

// One snapshot of the present HID interfaces; destroying it releases it.
class HidDeviceSet {
public:
    virtual ~HidDeviceSet() = default;
    // The path of the interface at index, false after the last or on failure.
    virtual bool interfaceAt(std::uint32_t index, std::string& path) = 0;
};

class HidPlatform {
public:
    virtual ~HidPlatform() = default;

    virtual std::unique_ptr<HidDeviceSet> presentInterfaces() = 0;

    // kNoHandle on failure. A backend that declines to open another vendor's
    // device does so without touching it and without reporting access denied.
    virtual HidHandle open(const std::string& path, OpenMode mode,
                           const SecurityAttributes& security) = 0;
    virtual OpenFailure lastOpenFailure() const { return {}; }
    // Why the last getIndexedString failed, when the system refused access to
    // a node the request needs besides the open interface (on Linux, the
    // board's USB device node); empty otherwise.
    virtual OpenFailure lastStringFailure() const { return {}; }
    // Vendor and product as the system shows them without opening the
    // interface; false when the backend cannot tell.
    virtual bool peekIds(const std::string& /*path*/, std::uint16_t& /*vendor*/,
                         std::uint16_t& /*product*/) {
        return false;
    }
    virtual bool close(HidHandle handle) = 0;
    // The system says an interface arrived at path: whatever the backend
    // learnt of a device that was there before belongs to an earlier
    // plug-in.
    virtual void interfaceArrived(const std::string& /*path*/) {}

    virtual bool getAttributes(HidHandle handle, HidAttributes& attributes) = 0;

    // Strings arrive as UTF-16LE in buffer, at most length bytes, zero
    // terminated when shorter than the buffer.
    virtual bool getIndexedString(HidHandle handle, std::uint32_t index, std::uint8_t* buffer,
                                  std::uint32_t length) = 0;
    virtual bool getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                                       std::uint32_t length) = 0;
    virtual bool getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                                       std::uint32_t length) = 0;
    virtual bool getProductString(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) = 0;

    virtual bool getPreparsedData(HidHandle handle, PreparsedData& data) = 0;
    virtual bool getCaps(PreparsedData data, HidCaps& caps) = 0;
    virtual bool freePreparsedData(PreparsedData data) = 0;

    // Byte 0 of buffer is the report ID. A length the backend cannot carry
    // fails the request without reaching the device.
    virtual bool setFeature(HidHandle handle, const std::uint8_t* buffer, std::uint32_t length) = 0;
    // True only when a whole report of length bytes arrived: a shorter reply
    // fails the request, so that bytes the board did not send are never taken
    // for its own. The buffer's contents after a failure mean nothing.
    virtual bool getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) = 0;

    // Never blocks. Hands back the oldest reports that wait, whole and back
    // to back, as many as fit in length; the others wait for the next call,
    // so that reading until nothing is queued takes every report in order.
    // Reports come in the layout byte 0 = report ID (0 when the interface
    // has none), then the report's data. arrivals, when given, is cleared and
    // then holds the arrival time of each report handed back, in order.
    virtual ReadResult readInputReports(HidHandle handle, std::uint8_t* buffer,
                                        std::uint32_t length, Overlapped& overlapped,
                                        std::vector<ReportTime>* arrivals) = 0;

    virtual EventHandle createEvent(const SecurityAttributes& security, bool manualReset,
                                    bool initialState) = 0;

    // What games are shown of the interface at path, whose attributes are
    // given; read from the system only, so the board never hears of it.
    virtual GameView gameView(const std::string& /*path*/, const HidAttributes& /*attributes*/) {
        return {};
    }
    // A reader of what games receive of the interface at path, whose game
    // view is given; null where the backend knows no such device.
    virtual std::unique_ptr<GameSide> openGameSide(const std::string& path, const GameView& view);
    // A second reader, where the system has an older interface games poll
    // with fewer buttons; null where it has none.
    virtual std::unique_ptr<GameSide> openPolledGameSide(const std::string& path,
                                                         const GameView& view);
};

} // namespace kestro
