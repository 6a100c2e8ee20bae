// What the platform keeps of each handle it opened, and the log lines every
// request shares: the platform's files (handles, identity, features) see the
// same record.
#pragma once

#include "hid_log.h"
#include "windows/overlapped_port.h"
#include "windows/read_channel.h"
#include "windows/short_replies.h"
#include "windows/windows_hid_platform.h"

#include <memory>
#include <optional>
#include <string>
#include <windows.h>

namespace kestro {

struct WindowsHidPlatform::OpenHandle {
    HANDLE file = INVALID_HANDLE_VALUE;
    OpenMode mode = OpenMode::Synchronous;
    std::string path;
    // Overlapped handles only, made at the first read. The port holds the
    // OVERLAPPED record and the channel the buffer of the read in flight,
    // so both stay put until close has waited for that read to end.
    std::unique_ptr<windows_hid::OverlappedPort> port;
    std::unique_ptr<windows_hid::ReadChannel> channel;
    bool noReports = false;
    windows_hid::ShortReplies shortReplies;
};

namespace windows_hid {

inline void logError(const std::string& what) {
    if (hidLogEnabled())
        hidLog(what + " failed, error " + std::to_string(::GetLastError()));
}

inline void logShortExchange(ShortReplies& replies) {
    const std::optional<std::string> line = replies.endExchange();
    if (line && hidLogEnabled())
        hidLog(*line);
}

} // namespace windows_hid

} // namespace kestro
