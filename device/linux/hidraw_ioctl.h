// An ioctl on a hidraw node, asked again when a signal interrupted it: the
// platform's files share it so that no request gives up on EINTR.
#pragma once

#include <cerrno>
#include <sys/ioctl.h>

namespace kestro::linux_hid {

inline int retryIoctl(int fd, unsigned long request, void* argument) {
    int result = 0;
    do {
        result = ::ioctl(fd, request, argument);
    } while (result < 0 && errno == EINTR);
    return result;
}

} // namespace kestro::linux_hid
