#include "evdev_game_side.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kestro::linux_hid {

namespace {

constexpr std::size_t kButtons = 128;
// Reads of one take at most: the kernel's queue for one reader holds a few
// dozen events, so this empties it many times over without letting a
// stream that never pauses keep a tick busy.
constexpr int kMaxReads = 16;
constexpr std::size_t kEventsPerRead = 64;

ReportTime timeOf(const input_event& event) {
    // The reader's own clock was set to the monotonic one, steady_clock's.
    const auto since = std::chrono::seconds(event.input_event_sec) +
                       std::chrono::microseconds(event.input_event_usec);
    return ReportTime(std::chrono::duration_cast<ReportClock::duration>(since));
}

class EvdevGameSide final : public GameSide {
public:
    EvdevGameSide(const GameView& view, int fd) : node_(view.eventNode), fd_(fd) {
        const std::size_t buttons = std::min({view.keyCodes.size(), view.buttons.size(), kButtons});
        for (std::size_t b = 0; b < buttons; ++b) {
            const std::uint16_t code = view.keyCodes[b];
            if (view.buttons[b] && code > 0 && code < buttonOf_.size())
                buttonOf_[code] = static_cast<std::uint8_t>(b + 1);
        }
        if (fd_ < 0)
            return;
        // Only this reader's clock: games keep theirs.
        int clock = CLOCK_MONOTONIC;
        ::ioctl(fd_, EVIOCSCLOCKID, &clock);
        // The buttons held as the reader came come first.
        resync(ReportClock::now(), &held_);
    }
    EvdevGameSide(std::string node, GameSideState state) : node_(std::move(node)), state_(state) {}
    ~EvdevGameSide() override {
        if (fd_ >= 0)
            ::close(fd_);
    }
    EvdevGameSide(const EvdevGameSide&) = delete;
    EvdevGameSide& operator=(const EvdevGameSide&) = delete;

    GameSideState take(std::vector<GameEvent>& events) override {
        if (fd_ < 0 || state_ != GameSideState::Reading)
            return state_;
        events.insert(events.end(), held_.begin(), held_.end());
        held_.clear();
        std::array<input_event, kEventsPerRead> batch;
        for (int reads = 0; reads < kMaxReads; ++reads) {
            const ssize_t got = ::read(fd_, batch.data(), sizeof batch);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno == EAGAIN)
                break;
            if (got <= 0) {
                state_ = GameSideState::Gone;
                break;
            }
            // The kernel hands whole events; a part of one is left alone.
            const std::size_t count = static_cast<std::size_t>(got) / sizeof(input_event);
            for (std::size_t i = 0; i < count && i < batch.size(); ++i)
                takeEvent(batch[i], events);
            if (count < batch.size())
                break;
        }
        return state_;
    }

    const std::string& node() const override { return node_; }

private:
    void takeEvent(const input_event& event, std::vector<GameEvent>& events) {
        if (event.type == EV_SYN && event.code == SYN_DROPPED) {
            // This reader's queue overflowed: until the next report ends,
            // what comes is partial, and the state is read afresh after.
            dropping_ = true;
            events.push_back({kEventsLost, false, timeOf(event)});
            return;
        }
        if (event.type == EV_SYN && event.code == SYN_REPORT && dropping_) {
            dropping_ = false;
            resync(timeOf(event), &events);
            return;
        }
        // Value 2 is a key's repeat, not a change.
        if (dropping_ || event.type != EV_KEY || event.code >= buttonOf_.size() || event.value > 1)
            return;
        const int button = buttonOf_[event.code];
        if (button == 0)
            return;
        down_[static_cast<std::size_t>(button - 1)] = event.value == 1;
        events.push_back({button, event.value == 1, timeOf(event)});
    }

    // The keys held now, from the kernel, each change since the events
    // last read told of them given as an event at `at`.
    void resync(ReportTime at, std::vector<GameEvent>* events) {
        std::array<unsigned char, KEY_CNT / 8 + 1> keys{};
        if (::ioctl(fd_, EVIOCGKEY(sizeof keys), keys.data()) < 0)
            return;
        for (std::size_t code = 0; code < buttonOf_.size(); ++code) {
            const int button = buttonOf_[code];
            if (button == 0)
                continue;
            const bool down = (keys[code / 8] >> (code % 8)) & 1;
            const auto index = static_cast<std::size_t>(button - 1);
            if (down_[index] == down)
                continue;
            down_[index] = down;
            events->push_back({button, down, at});
        }
    }

    std::string node_;
    int fd_ = -1;
    GameSideState state_ = GameSideState::Reading;
    // Per key code, the button (1 … 128) whose events carry it; 0 for none.
    std::array<std::uint8_t, KEY_CNT> buttonOf_{};
    std::bitset<kButtons> down_;
    bool dropping_ = false;
    std::vector<GameEvent> held_;
};

} // namespace

std::unique_ptr<GameSide> openEvdevGameSide(const GameView& view) {
    if (view.eventNode.empty())
        return nullptr;
    const int fd = ::open(view.eventNode.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        return std::make_unique<EvdevGameSide>(view, fd);
    const GameSideState state =
        errno == EACCES || errno == EPERM ? GameSideState::Unreadable : GameSideState::Gone;
    return std::make_unique<EvdevGameSide>(view.eventNode, state);
}

} // namespace kestro::linux_hid
