#include "linux/dev_node_monitor.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

namespace kestro {

std::unique_ptr<DevNodeMonitor> DevNodeMonitor::open(const std::string& folder) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // A mode or owner set after the node was made (by a rule of the system's
    // own) changes whether it can be opened.
    constexpr std::uint32_t kEvents =
        IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB | IN_ONLYDIR;
    if (::inotify_add_watch(fd, folder.c_str(), kEvents) < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DevNodeMonitor>(new DevNodeMonitor(fd));
}

DevNodeMonitor::~DevNodeMonitor() {
    ::close(fd_);
}

bool DevNodeMonitor::takeChanges() {
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    // Each read takes whole events; the descriptor does not block, so an
    // empty queue ends the loop.
    for (int reads = 0; reads < 64; ++reads) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        const auto length = static_cast<std::size_t>(n);
        for (std::size_t at = 0; at + sizeof(inotify_event) <= length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const std::size_t name = at + sizeof(inotify_event);
            if (event.len > length - name)
                break;
            const std::string_view text(buffer + name, ::strnlen(buffer + name, event.len));
            if ((event.mask & IN_Q_OVERFLOW) != 0 || text.rfind("hidraw", 0) == 0)
                changed = true;
            at = name + event.len;
        }
    }
    return changed;
}

} // namespace kestro
