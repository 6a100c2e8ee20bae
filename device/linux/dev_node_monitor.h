// Hot-plug news without udev (containers, minimal systems, the test guest):
// the kernel's devtmpfs makes and removes the hidraw nodes in /dev itself,
// and an inotify watch on the folder tells of it.
#pragma once

#include "hotplug_monitor.h"

#include <memory>
#include <string>

namespace kestro {

class DevNodeMonitor final : public HotplugMonitor {
public:
    // Null when the folder cannot be watched.
    static std::unique_ptr<DevNodeMonitor> open(const std::string& folder = "/dev");
    ~DevNodeMonitor() override;
    DevNodeMonitor(const DevNodeMonitor&) = delete;
    DevNodeMonitor& operator=(const DevNodeMonitor&) = delete;

    int descriptor() const override { return fd_; }
    // True when a hidraw node came, went or changed its owner or mode, or
    // when the kernel's queue overflowed and lost events.
    bool takeChanges() override;

private:
    explicit DevNodeMonitor(int fd) : fd_(fd) {}

    int fd_;
};

} // namespace kestro
