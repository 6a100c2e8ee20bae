/*
 * Tallies a board's button reports. take() compares each report's bytes with the held state and
 * sends each changed bit to press() or release(). Those time presses against per-button Contact
 * records, count bounces and feed the contact history; for buttons an encoder drives, they count
 * steps instead. lose() and boardClosed() set a gap flag, so the next report's edges are not
 * measured and are kept out of bounce and same-report checks. Changes bump revision_, and
 * markChanges_ gathers lamp changes until takeMarkChanges() drains them.
 */
#include "config/button_test.h"

#include <algorithm>
#include <limits>

namespace kestro {

namespace {

// to - from for to not before from, without overflow even at the clock's ends,
// which a backend's times may reach.
PressLength since(ReportTime from, ReportTime to) {
    // Unsigned 64-bit subtraction wraps instead of overflowing, and with to not before from the
    // wrapped value is the true span. A span from the clock's minimum to its maximum is wider than
    // Rep can hold, so it is capped.
    const auto span = static_cast<std::uint64_t>(to.time_since_epoch().count()) -
                      static_cast<std::uint64_t>(from.time_since_epoch().count());
    using Rep = PressLength::rep;
    return PressLength(static_cast<Rep>(std::min<std::uint64_t>(
        span, static_cast<std::uint64_t>(std::numeric_limits<Rep>::max()))));
}

// Out-of-range numbers get a reference to these shared figures, so the accessors never return a
// dangling reference.
const ButtonFigures kUntouchedButton{};
const EncoderFigures kUntouchedEncoder{};

} // namespace

ButtonTest::ButtonTest() : began_(std::chrono::system_clock::now()) {}

void ButtonTest::setEncoderModes(const std::array<int, kEncoders>& modes) {
    for (std::size_t n = 0; n < modes.size(); ++n) {
        // Only a mode that actually changes bumps revision_, so repeating the same modes leaves
        // readers undisturbed.
        if (encoders_[n].mode != modes[n]) {
            encoders_[n].mode = modes[n];
            ++revision_;
        }
    }
}

bool ButtonTest::driven(int index) const {
    // Zero-based indices 2n and 2n+1 are zero-based encoder n's two directions. For example, index
    // 5 belongs to encoder 2 (index / 2) and counts as driven only while that mode is above 0,
    // meaning known and not off.
    return index < 2 * kEncoders && encoders_[static_cast<std::size_t>(index / 2)].mode > 0;
}

bool ButtonTest::drivenByEncoder(int b) const {
    return b >= 1 && b <= kTestedButtons && driven(b - 1);
}

bool ButtonTest::held(int b) const {
    if (b < 1 || b > kTestedButtons)
        return false;
    // Bit (b−1)%8 of byte (b−1)/8: B10 is bit 1 of byte 1.
    return (held_[static_cast<std::size_t>((b - 1) / 8)] >> ((b - 1) % 8)) & 1u;
}

std::bitset<kTestedButtons> ButtonTest::neverAloneWith(int b) const {
    // Until the button has NeverAlone (3) presses that began in a seen report, the set reads as
    // empty.
    if (b < 1 || b > kTestedButtons ||
        seenPresses_[static_cast<std::size_t>(b - 1)] < threshold(Threshold::NeverAlone).count)
        return {};
    return companions_[static_cast<std::size_t>(b - 1)];
}

void ButtonTest::take(const ButtonBytes& buttons, ReportTime arrived) {
    // This counts even an unchanged report, which returns before revision_ moves.
    ++reports_;
    // A time that steps back is clamped to the latest one seen, so since() always gets to not
    // before from.
    const ReportTime at = std::max(arrived, latest_);
    latest_ = at;
    // The gap flag applies to this one report only, whether or not the report changes anything.
    const bool unseen = gapBefore_;
    gapBefore_ = false;
    // A board streaming its state sends mostly what it sent before.
    if (buttons == held_)
        return;
    // The presses seen to begin in this report, in button order.
    std::array<std::uint8_t, kTestedButtons> began{};
    int beganCount = 0;
    for (int i = 0; i < kButtonBytes; ++i) {
        const unsigned now = buttons[static_cast<std::size_t>(i)];
        const unsigned changed = now ^ held_[static_cast<std::size_t>(i)];
        // The loop ends once no changed bit is left above j. 8*i+j is the zero-based button index,
        // and releases and presses are handled in the same pass.
        for (int j = 0; changed >> j; ++j) {
            if (!((changed >> j) & 1u))
                continue;
            if (!((now >> j) & 1u)) {
                release(8 * i + j, at, unseen);
                continue;
            }
            press(8 * i + j, at, unseen);
            // began has one slot per button, so it cannot overflow.
            began[static_cast<std::size_t>(beganCount++)] = static_cast<std::uint8_t>(8 * i + j);
        }
    }
    held_ = buttons;
    // A report with only releases leaves lastPressed_ as it was.
    if (beganCount > 0)
        pressedTogether(began, beganCount, unseen);
    ++revision_;
}

void ButtonTest::pressedTogether(const std::array<std::uint8_t, kTestedButtons>& began, int count,
                                 bool unseen) {
    // lastPressed_ is rebuilt even after a gap; only the companion sets skip gap reports.
    lastPressed_.reset();
    for (int i = 0; i < count; ++i)
        lastPressed_.set(began[static_cast<std::size_t>(i)]);
    // Buttons held as a report follows a gap may have closed at any time
    // within it: sharing that report is no sign of a short.
    if (unseen)
        return;
    for (int i = 0; i < count; ++i) {
        const std::size_t k = began[static_cast<std::size_t>(i)];
        std::bitset<kTestedButtons> others = lastPressed_;
        others.reset(k);
        // The first seen press sets the companions to the others in its report, and each later one
        // intersects with them. If B1 begins with B2 and then begins alone, B1's set becomes
        // empty.
        companions_[k] = seenPresses_[k]++ == 0 ? others : companions_[k] & others;
    }
}

void ButtonTest::press(int index, ReportTime at, bool unseen) {
    ButtonFigures& figures = buttons_[static_cast<std::size_t>(index)];
    Contact& contact = contacts_[static_cast<std::size_t>(index)];
    ++figures.presses;
    if (!figures.tried) {
        figures.tried = true;
        ++tried_;
        markChanges_.set(static_cast<std::size_t>(index));
    }
    // A button held as the test began has no moment its press began.
    if (at != ReportTime::min())
        history_.add(index, at, EdgeDown | (unseen ? EdgeAfterGap : 0));
    contact.pressedAt = at;
    contact.measurable = !unseen;
    // The gap cause is kept so that release() can report why the length is unknown.
    contact.why = unseen ? gapCause_ : LengthUnknown::Known;
    contact.inBounce = false;
    if (unseen)
        figures.unknown = gapCause_;
    // A driven button's pulses are encoder steps, so they are never judged as bounces.
    if (driven(index)) {
        step(index / 2, index % 2, at, unseen);
        return;
    }
    // A re-press within QuickPress (10 ms) of a seen release is a bounce, for example a release at
    // 0 and a press at 4 ms. If the press before it was already short, release() counted that
    // chatter, and inBounce only continues it.
    if (!unseen && contact.releaseSeen &&
        since(contact.releasedAt, at) < threshold(Threshold::QuickPress).time) {
        // After a short press the chatter it began goes on: one bounce.
        if (!contact.lastShort)
            countBounce(index);
        contact.inBounce = true;
        history_.markLast(index, EdgeQuickPress);
    }
}

void ButtonTest::step(int encoder, int direction, ReportTime at, bool unseen) {
    EncoderFigures& figures = encoders_[static_cast<std::size_t>(encoder)];
    Turn& turn = turns_[static_cast<std::size_t>(encoder)];
    ++figures.steps[static_cast<std::size_t>(direction)];
    history_.markLast(2 * encoder + direction, EdgeStep);
    // After a gap the earlier steps' times are unknown, so the turn starts over.
    if (unseen)
        turn = {};
    // The step before this one went the other way from both its neighbours,
    // all three close enough to be one turn: a hand does not reverse twice
    // that fast.
    const auto pause = threshold(Threshold::TurnPause).time;
    // The pattern A, B, A with B ≠ A and both intervals under TurnPause marks B as against. Steps
    // +, −, + at 0, 100 and 200 ms count the − step.
    if (turn.steps == 2 && turn.direction[1] != direction && turn.direction[0] == direction &&
        since(turn.at[0], turn.at[1]) < pause && since(turn.at[1], at) < pause) {
        ++figures.against;
        history_.markLastPress(2 * encoder + turn.direction[1], EdgeAgainst);
    }
    turn.direction[0] = turn.direction[1];
    turn.at[0] = turn.at[1];
    turn.direction[1] = direction;
    turn.at[1] = at;
    // The window then slides, and steps stops at 2.
    turn.steps = std::min(turn.steps + 1, 2);
}

void ButtonTest::release(int index, ReportTime at, bool unseen) {
    ButtonFigures& figures = buttons_[static_cast<std::size_t>(index)];
    Contact& contact = contacts_[static_cast<std::size_t>(index)];
    // This is set again below only when a measured press turns out short.
    contact.lastShort = false;
    history_.add(index, at, unseen ? EdgeAfterGap : 0);
    // A length exists only when the press began in a seen report and this release is not after a
    // gap.
    if (contact.measurable && !unseen) {
        const PressLength length = since(contact.pressedAt, at);
        history_.countLength(index, length);
        // A driven pulse shorter than one 60 Hz frame is marked but never counted as a bounce.
        if (driven(index) && length < threshold(Threshold::GameFrame).time)
            history_.markLast(index, EdgeTooShort);
        // The first measured press sets both extremes.
        figures.shortest = figures.measured == 0 ? length : std::min(figures.shortest, length);
        figures.longest = figures.measured == 0 ? length : std::max(figures.longest, length);
        ++figures.measured;
        if (pressMeasured)
            pressMeasured(index + 1, length);
        // An undriven press released within ShortPress (5 ms) is a bounce, unless a quick re-press
        // already counted this chatter.
        if (!driven(index) && length < threshold(Threshold::ShortPress).time) {
            contact.lastShort = true;
            history_.markLast(index, EdgeShortPress);
            if (!contact.inBounce)
                countBounce(index);
            contact.inBounce = true;
        }
    } else {
        // The reason is the gap's cause if this report follows one; otherwise it is what made the
        // press unmeasurable when it began.
        figures.unknown = unseen ? gapCause_ : contact.why;
    }
    contact.measurable = false;
    contact.releasedAt = at;
    // After a gap, releaseSeen is false, so press() does not judge a quick re-press against an
    // unknown release time.
    contact.releaseSeen = !unseen;
}

void ButtonTest::countBounce(int index) {
    // Only the first bounce changes the bounced mark, so only it flags the lamp.
    if (buttons_[static_cast<std::size_t>(index)].bounces++ == 0)
        markChanges_.set(static_cast<std::size_t>(index));
}

void ButtonTest::lose(std::uint32_t reports, LossCount how) {
    // An exact zero changes nothing. A zero that is estimated or possible still lowers the
    // certainty and opens a gap.
    if (reports == 0 && how == LossCount::Exact)
        return;
    lost_ += reports;
    lostHow_ = lessCertain(lostHow_, how);
    for (Contact& contact : contacts_) {
        // A press under way loses its start time, and its release will show ReportsLost.
        if (contact.measurable)
            contact.why = LengthUnknown::ReportsLost;
        contact.measurable = false;
        contact.releaseSeen = false;
    }
    gapBefore_ = true;
    gapCause_ = LengthUnknown::ReportsLost;
    ++revision_;
}

void ButtonTest::boardClosed() {
    // Presses under way end unseen: the board's next report is taken
    // against all buttons released.
    for (int b = 1; b <= kTestedButtons; ++b)
        if (held(b) && contacts_[static_cast<std::size_t>(b - 1)].measurable)
            buttons_[static_cast<std::size_t>(b - 1)].unknown = LengthUnknown::BoardAway;
    // With held_ cleared, any button down in the next report is taken as a new press after a gap.
    held_ = {};
    contacts_ = {};
    turns_ = {};
    gapBefore_ = true;
    gapCause_ = LengthUnknown::BoardAway;
    // The next board's reports may have waited in its queue since before
    // the last report of this one: held to this one's time, they would
    // all last nothing and count as bounces.
    latest_ = ReportTime::min();
    ++revision_;
}

void ButtonTest::reset() {
    // Marked lamps are flagged before the figures are cleared, so readers switch them off.
    for (std::size_t k = 0; k < buttons_.size(); ++k)
        if (buttons_[k].tried || buttons_[k].bounces > 0)
            markChanges_.set(k);
    buttons_ = {};
    contacts_ = {};
    turns_ = {};
    seenPresses_ = {};
    companions_ = {};
    lastPressed_.reset();
    history_.clear();
    // With latest_ at min, countHeldAsPressed presses at min, which skips the history.
    latest_ = ReportTime::min();
    // Only the counts are cleared; the modes stay.
    for (EncoderFigures& encoder : encoders_) {
        encoder.steps = {};
        encoder.against = 0;
    }
    tried_ = 0;
    reports_ = 0;
    lost_ = 0;
    began_ = std::chrono::system_clock::now();
    // This must come before countHeldAsPressed, which writes gapCause_ into each held press as
    // HeldAtStart.
    gapCause_ = LengthUnknown::HeldAtStart;
    countHeldAsPressed();
    lostHow_ = LossCount::Exact;
    ++revision_;
}

void ButtonTest::countHeldAsPressed() {
    // As at the board's first report: what is held began before the test.
    for (int index = 0; index < kTestedButtons; ++index)
        if (held(index + 1))
            press(index, latest_, true);
}

const ButtonFigures& ButtonTest::button(int b) const {
    return b >= 1 && b <= kTestedButtons ? buttons_[static_cast<std::size_t>(b - 1)]
                                         : kUntouchedButton;
}

const EncoderFigures& ButtonTest::encoder(int n) const {
    return n >= 1 && n <= kEncoders ? encoders_[static_cast<std::size_t>(n - 1)]
                                    : kUntouchedEncoder;
}

std::uint64_t ButtonTest::presses() const {
    std::uint64_t sum = 0;
    for (const ButtonFigures& figures : buttons_)
        sum += figures.presses;
    return sum;
}

std::uint64_t ButtonTest::bounces() const {
    std::uint64_t sum = 0;
    for (const ButtonFigures& figures : buttons_)
        sum += figures.bounces;
    return sum;
}

std::bitset<kTestedButtons> ButtonTest::takeMarkChanges() {
    // The set is copied and then cleared, so each change is handed out once.
    const std::bitset<kTestedButtons> changes = markChanges_;
    markChanges_.reset();
    return changes;
}

std::vector<int> buttonNumbers(const std::bitset<kTestedButtons>& set) {
    std::vector<int> buttons;
    for (int k = 0; k < kTestedButtons; ++k)
        if (set[static_cast<std::size_t>(k)])
            buttons.push_back(k + 1);
    return buttons;
}

} // namespace kestro
