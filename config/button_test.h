// The button test: every input report the board sends, in order and at its
// own arrival time, tallied per button and per encoder, with the buttons that
// have been tried and those that bounced. It only listens; nothing here ever
// reaches the board.
#pragma once

#include "config/protocol.h"
#include "hid_platform.h"
#include "input_report.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>

namespace kestro {

inline constexpr int kTestedButtons = 8 * kButtonBytes;

using PressLength = ReportClock::duration;

// What makes a press on a button that no encoder drives a bounce.
enum class BounceRule {
    QuickPress, // it follows the same button's release within the limit
    ShortPress, // it is released again within the limit
};

struct BounceThreshold {
    BounceRule rule;
    std::chrono::milliseconds limit;
};

// Every threshold of the test, one entry each.
inline constexpr std::array<BounceThreshold, 2> kBounceThresholds{{
    {BounceRule::QuickPress, std::chrono::milliseconds(10)},
    {BounceRule::ShortPress, std::chrono::milliseconds(5)},
}};

constexpr std::chrono::milliseconds bounceLimit(BounceRule rule) {
    for (const BounceThreshold& threshold : kBounceThresholds)
        if (threshold.rule == rule)
            return threshold.limit;
    return {};
}

struct ButtonFigures {
    bool tried = false; // pressed since the test began
    std::uint32_t presses = 0;
    std::uint32_t bounces = 0;
    // Presses whose start and end were both seen, and the extremes of them.
    std::uint32_t measured = 0;
    PressLength shortest{};
    PressLength longest{};
};

struct EncoderFigures {
    // The mode as the encoder lists index it: -1 unknown, 0 "off", 1 "1:1",
    // 2 "1:2", 3 "1:4". An encoder drives its buttons when the mode is known
    // and not "off".
    int mode = -1;
    // Pulses on B(2n - 1) and on B(2n) while it drove them: its steps each way.
    std::array<std::uint32_t, 2> steps{};
};

class ButtonTest {
public:
    void setEncoderModes(const std::array<int, kEncoders>& modes);

    // One report's buttons, in the order the board sent them. Times that
    // step back are taken as the latest time seen.
    void take(const ButtonBytes& buttons, ReportTime arrived);
    // Reports the backend dropped before the next one: what happened in
    // between is unknown, so no length or bounce is judged across the gap.
    // A count that is not exact keeps the figure's certainty down for good.
    void lose(std::uint32_t reports, LossCount how = LossCount::Exact);
    // The board was closed: presses under way end unmeasured, and the next
    // report, from whichever board, is taken against all buttons released.
    void boardClosed();
    // Clears the marks and every count; the encoder modes stay.
    void reset();

    // Button b (1 … 128) and encoder n (1 … 16); others read as untouched.
    const ButtonFigures& button(int b) const;
    const EncoderFigures& encoder(int n) const;
    bool bounced(int b) const { return button(b).bounces > 0; }
    bool drivenByEncoder(int b) const;
    int tried() const { return tried_; }
    std::uint64_t reports() const { return reports_; }
    std::uint64_t lost() const { return lost_; }
    // How well lost() is known.
    LossCount lostHow() const { return lostHow_; }
    std::uint64_t presses() const;
    std::uint64_t bounces() const;

    // Lamps (button − 1) whose tried or bounce mark changed since the last call.
    std::bitset<kTestedButtons> takeMarkChanges();
    // Moves whenever a figure does.
    std::uint64_t revision() const { return revision_; }

    // Told the length of every press measured, for figures beyond the
    // extremes (a median, a spread); button is 1 … 128.
    std::function<void(int button, PressLength length)> pressMeasured;

private:
    // What the test remembers of one button's contact between reports.
    struct Contact {
        ReportTime pressedAt{};
        ReportTime releasedAt{};
        bool measurable = false;  // pressedAt is when this press began
        bool releaseSeen = false; // releasedAt is when the last release happened
        bool inBounce = false;    // this press belongs to a bounce already counted
        bool lastShort = false;   // the press before this one was short
    };

    void press(int index, ReportTime at, bool unseen);
    void release(int index, ReportTime at, bool unseen);
    void countBounce(int index);
    bool driven(int index) const;

    std::array<ButtonFigures, kTestedButtons> buttons_{};
    std::array<Contact, kTestedButtons> contacts_{};
    std::array<EncoderFigures, kEncoders> encoders_{};
    ButtonBytes held_{};
    ReportTime latest_ = ReportTime::min();
    // The next report's changes happened at an unknown time since the last.
    bool gapBefore_ = true;
    int tried_ = 0;
    std::uint64_t reports_ = 0;
    std::uint64_t lost_ = 0;
    LossCount lostHow_ = LossCount::Exact;
    std::uint64_t revision_ = 0;
    std::bitset<kTestedButtons> markChanges_;
};

} // namespace kestro
