#include "hid_log.h"

#include <atomic>
#include <mutex>

namespace kestro {

namespace {
// Lines also come from the read threads of the backends: one at a time, and
// none after the sink is switched off.
std::mutex& sinkMutex() {
    static std::mutex instance;
    return instance;
}
HidLogSink& sink() {
    static HidLogSink instance;
    return instance;
}
std::atomic<bool>& enabled() {
    static std::atomic<bool> instance{false};
    return instance;
}
} // namespace

void setHidLogSink(HidLogSink newSink) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(newSink);
    enabled() = static_cast<bool>(sink());
}

bool hidLogEnabled() {
    return enabled();
}

void hidLog(std::string_view line) {
    std::lock_guard lock(sinkMutex());
    if (sink())
        sink()(line);
}

std::string hexBytes(const std::uint8_t* data, std::size_t length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        if (i != 0)
            text.push_back(' ');
        text.push_back(kDigits[data[i] >> 4]);
        text.push_back(kDigits[data[i] & 0x0F]);
    }
    return text;
}

} // namespace kestro
