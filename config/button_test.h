// The button test: every input report the board sends, in order and at its
// own arrival time, tallied per button and per encoder, with the buttons that
// have been tried and those that bounced. It only listens; nothing here ever
// reaches the board.
#pragma once

#include "config/contact_history.h"
#include "config/protocol.h"
#include "hid_platform.h"
#include "input_report.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace kestro {

inline constexpr int kTestedButtons = 8 * kButtonBytes;

using PressLength = ReportClock::duration;

// Every threshold the test judges by, one entry each; the verdicts write
// them into their sentences.
enum class Threshold {
    QuickPress, // bounce: a press that follows the same button's release within it
    ShortPress, // bounce: a press released again within it
    GameFrame,  // too short for a game: a pulse shorter than one frame at 60 Hz
    TurnPause,  // steps of an encoder closer than it belong to one turn
    NeverAlone, // presses a button takes before it is judged never pressed alone
};

struct TestThreshold {
    Threshold which;
    std::chrono::microseconds time; // for a length
    std::uint32_t count;            // for a number of presses
};

inline constexpr std::array<TestThreshold, 5> kTestThresholds{{
    {Threshold::QuickPress, std::chrono::milliseconds(10), 0},
    {Threshold::ShortPress, std::chrono::milliseconds(5), 0},
    {Threshold::GameFrame, std::chrono::microseconds(16667), 0},
    {Threshold::TurnPause, std::chrono::milliseconds(250), 0},
    {Threshold::NeverAlone, {}, 3},
}};

constexpr TestThreshold threshold(Threshold which) {
    for (const TestThreshold& entry : kTestThresholds)
        if (entry.which == which)
            return entry;
    return {which, {}, 0};
}

// Why a press has no length: the test saw only one end of it.
enum class LengthUnknown : std::uint8_t {
    Known,
    HeldAtStart, // held when the test began or was reset
    ReportsLost, // the system dropped reports while it lasted
    BoardAway,   // the board was unplugged while it lasted
};

struct ButtonFigures {
    bool tried = false; // pressed since the test began
    std::uint32_t presses = 0;
    std::uint32_t bounces = 0;
    // Presses whose start and end were both seen, and the extremes of them.
    std::uint32_t measured = 0;
    PressLength shortest{};
    PressLength longest{};
    // Why the latest press whose length is unknown has none.
    LengthUnknown unknown = LengthUnknown::Known;
};

struct EncoderFigures {
    // The mode as the encoder lists index it: -1 unknown, 0 "off", 1 "1:1",
    // 2 "1:2", 3 "1:4". An encoder drives its buttons when the mode is known
    // and not "off".
    int mode = -1;
    // Pulses on B(2n - 1) and on B(2n) while it drove them: its steps each way.
    std::array<std::uint32_t, 2> steps{};
    // Steps the other way between two steps of one turn.
    std::uint32_t against = 0;
};

// Buttons held when the test begins, or is reset, count as tried and as
// pressed once, with a length that is unknown: the board shows they close.
class ButtonTest {
public:
    ButtonTest();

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
    // Clears the marks and every count; the encoder modes stay, and the
    // buttons held now count as pressed at the start.
    void reset();

    // Button b (1 … 128) and encoder n (1 … 16); others read as untouched.
    const ButtonFigures& button(int b) const;
    const EncoderFigures& encoder(int n) const;
    bool bounced(int b) const { return button(b).bounces > 0; }
    bool drivenByEncoder(int b) const;
    bool held(int b) const;
    // The other buttons whose presses began in the same report as every one
    // of b's, once b has taken enough presses seen whole to judge.
    std::bitset<kTestedButtons> neverAloneWith(int b) const;
    // The buttons (button − 1) whose press began in the newest report that
    // began one.
    const std::bitset<kTestedButtons>& lastPressed() const { return lastPressed_; }
    // When the test began or was last reset, by the wall clock.
    std::chrono::system_clock::time_point began() const { return began_; }
    int tried() const { return tried_; }
    std::uint64_t reports() const { return reports_; }
    std::uint64_t lost() const { return lost_; }
    // How well lost() is known.
    LossCount lostHow() const { return lostHow_; }
    std::uint64_t presses() const;
    std::uint64_t bounces() const;
    // Each button's latest edges and its press lengths, for its trace.
    const ContactHistory& history() const { return history_; }

    // Lamps (button − 1) whose tried or bounce mark changed since the last call.
    std::bitset<kTestedButtons> takeMarkChanges();
    // Moves whenever a figure other than reports() does. A board that
    // streams unchanged reports moves only that count: a reader that shows
    // it compares it on its own, and is spared refilling every figure.
    std::uint64_t revision() const { return revision_; }

    // Told the length of every press measured, for figures beyond the
    // extremes (a median, a spread); button is 1 … 128.
    std::function<void(int button, PressLength length)> pressMeasured;

private:
    // Hands the whole of it to another program, and takes it back there.
    friend struct ButtonTestState;
    // What the test remembers of one button's contact between reports.
    struct Contact {
        ReportTime pressedAt{};
        ReportTime releasedAt{};
        bool measurable = false;                  // pressedAt is when this press began
        bool releaseSeen = false;                 // releasedAt is when the last release happened
        bool inBounce = false;                    // this press belongs to a bounce already counted
        bool lastShort = false;                   // the press before this one was short
        LengthUnknown why = LengthUnknown::Known; // while not measurable
    };
    // The last two steps of an encoder, for a step against its turn.
    struct Turn {
        int steps = 0; // of the two, how many are known
        std::array<int, 2> direction{};
        std::array<ReportTime, 2> at{};
    };

    void press(int index, ReportTime at, bool unseen);
    void release(int index, ReportTime at, bool unseen);
    void countBounce(int index);
    void step(int encoder, int direction, ReportTime at, bool unseen);
    void pressedTogether(const std::array<std::uint8_t, kTestedButtons>& began, int count,
                         bool unseen);
    void countHeldAsPressed();
    bool driven(int index) const;

    std::array<ButtonFigures, kTestedButtons> buttons_{};
    std::array<Contact, kTestedButtons> contacts_{};
    std::array<EncoderFigures, kEncoders> encoders_{};
    std::array<Turn, kEncoders> turns_{};
    // Per button: presses seen from their first report, and the buttons
    // that began in that same report every time.
    std::array<std::uint32_t, kTestedButtons> seenPresses_{};
    std::array<std::bitset<kTestedButtons>, kTestedButtons> companions_{};
    std::bitset<kTestedButtons> lastPressed_;
    std::chrono::system_clock::time_point began_;
    ButtonBytes held_{};
    ReportTime latest_ = ReportTime::min();
    // The next report's changes happened at an unknown time since the last.
    bool gapBefore_ = true;
    LengthUnknown gapCause_ = LengthUnknown::HeldAtStart;
    int tried_ = 0;
    std::uint64_t reports_ = 0;
    std::uint64_t lost_ = 0;
    LossCount lostHow_ = LossCount::Exact;
    std::uint64_t revision_ = 0;
    std::bitset<kTestedButtons> markChanges_;
    ContactHistory history_;
};

// The numbers (1 … 128) of the buttons set in set, in ascending order.
std::vector<int> buttonNumbers(const std::bitset<kTestedButtons>& set);

} // namespace kestro
