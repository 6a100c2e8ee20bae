// ReadPort on ReadFile with an OVERLAPPED record: the record lives here, beside
// the handle, for as long as a read started with it can complete. A wait
// ends at the read's completion or at an event of the port's own that
// interrupt() sets.
#pragma once

#include "windows/read_channel.h"
#include "windows/win32_hid.h"

namespace kestro::windows_hid {

class OverlappedPort final : public ReadPort {
public:
    // event signals completion; nullptr leaves it to the file handle.
    OverlappedPort(HANDLE file, HANDLE event);
    ~OverlappedPort() override;
    OverlappedPort(const OverlappedPort&) = delete;
    OverlappedPort& operator=(const OverlappedPort&) = delete;

    PortResult start(std::uint8_t* slot, std::uint32_t size) override;
    PortResult poll() override;
    PortResult wait() override;
    void interrupt() override;
    void cancelAndWait() override;

    // Whether a wait can be interrupted: without that, nobody may wait.
    bool interruptible() const { return stop_ != nullptr; }

private:
    PortResult failed(const char* call);

    HANDLE file_;
    OVERLAPPED overlapped_{};
    HANDLE stop_ = nullptr;
};

} // namespace kestro::windows_hid
