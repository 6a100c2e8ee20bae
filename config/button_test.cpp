#include "config/button_test.h"

#include <algorithm>
#include <limits>

namespace kestro {

namespace {

// to - from for to not before from, without overflow even at the clock's ends,
// which a backend's times may reach.
PressLength since(ReportTime from, ReportTime to) {
    const auto span = static_cast<std::uint64_t>(to.time_since_epoch().count()) -
                      static_cast<std::uint64_t>(from.time_since_epoch().count());
    using Rep = PressLength::rep;
    return PressLength(static_cast<Rep>(std::min<std::uint64_t>(
        span, static_cast<std::uint64_t>(std::numeric_limits<Rep>::max()))));
}

const ButtonFigures kUntouchedButton{};
const EncoderFigures kUntouchedEncoder{};

} // namespace

void ButtonTest::setEncoderModes(const std::array<int, kEncoders>& modes) {
    for (std::size_t n = 0; n < modes.size(); ++n) {
        if (encoders_[n].mode != modes[n]) {
            encoders_[n].mode = modes[n];
            ++revision_;
        }
    }
}

bool ButtonTest::driven(int index) const {
    return index < 2 * kEncoders && encoders_[static_cast<std::size_t>(index / 2)].mode > 0;
}

bool ButtonTest::drivenByEncoder(int b) const {
    return b >= 1 && b <= kTestedButtons && driven(b - 1);
}

void ButtonTest::take(const ButtonBytes& buttons, ReportTime arrived) {
    ++reports_;
    const ReportTime at = std::max(arrived, latest_);
    latest_ = at;
    const bool unseen = gapBefore_;
    gapBefore_ = false;
    // A board streaming its state sends mostly what it sent before.
    if (buttons == held_)
        return;
    for (int i = 0; i < kButtonBytes; ++i) {
        const unsigned now = buttons[static_cast<std::size_t>(i)];
        const unsigned changed = now ^ held_[static_cast<std::size_t>(i)];
        for (int j = 0; changed >> j; ++j) {
            if (!((changed >> j) & 1u))
                continue;
            if ((now >> j) & 1u)
                press(8 * i + j, at, unseen);
            else
                release(8 * i + j, at, unseen);
        }
    }
    held_ = buttons;
    ++revision_;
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
    contact.pressedAt = at;
    contact.measurable = !unseen;
    contact.inBounce = false;
    if (driven(index)) {
        ++encoders_[static_cast<std::size_t>(index / 2)].steps[static_cast<std::size_t>(index % 2)];
        return;
    }
    if (!unseen && contact.releaseSeen &&
        since(contact.releasedAt, at) < bounceLimit(BounceRule::QuickPress)) {
        // After a short press the chatter it began goes on: one bounce.
        if (!contact.lastShort)
            countBounce(index);
        contact.inBounce = true;
    }
}

void ButtonTest::release(int index, ReportTime at, bool unseen) {
    ButtonFigures& figures = buttons_[static_cast<std::size_t>(index)];
    Contact& contact = contacts_[static_cast<std::size_t>(index)];
    contact.lastShort = false;
    if (contact.measurable && !unseen) {
        const PressLength length = since(contact.pressedAt, at);
        figures.shortest = figures.measured == 0 ? length : std::min(figures.shortest, length);
        figures.longest = figures.measured == 0 ? length : std::max(figures.longest, length);
        ++figures.measured;
        if (pressMeasured)
            pressMeasured(index + 1, length);
        if (!driven(index) && length < bounceLimit(BounceRule::ShortPress)) {
            contact.lastShort = true;
            if (!contact.inBounce)
                countBounce(index);
            contact.inBounce = true;
        }
    }
    contact.measurable = false;
    contact.releasedAt = at;
    contact.releaseSeen = !unseen;
}

void ButtonTest::countBounce(int index) {
    if (buttons_[static_cast<std::size_t>(index)].bounces++ == 0)
        markChanges_.set(static_cast<std::size_t>(index));
}

void ButtonTest::lose(std::uint32_t reports, LossCount how) {
    if (reports == 0 && how == LossCount::Exact)
        return;
    lost_ += reports;
    lostHow_ = lessCertain(lostHow_, how);
    for (Contact& contact : contacts_) {
        contact.measurable = false;
        contact.releaseSeen = false;
    }
    gapBefore_ = true;
    ++revision_;
}

void ButtonTest::boardClosed() {
    held_ = {};
    contacts_ = {};
    gapBefore_ = true;
    // The next board's reports may have waited in its queue since before
    // the last report of this one: held to this one's time, they would
    // all last nothing and count as bounces.
    latest_ = ReportTime::min();
    ++revision_;
}

void ButtonTest::reset() {
    for (std::size_t k = 0; k < buttons_.size(); ++k)
        if (buttons_[k].tried || buttons_[k].bounces > 0)
            markChanges_.set(k);
    buttons_ = {};
    // A press under way began before the test did.
    contacts_ = {};
    latest_ = ReportTime::min();
    for (EncoderFigures& encoder : encoders_)
        encoder.steps = {};
    tried_ = 0;
    reports_ = 0;
    lost_ = 0;
    lostHow_ = LossCount::Exact;
    ++revision_;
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
    const std::bitset<kTestedButtons> changes = markChanges_;
    markChanges_.reset();
    return changes;
}

} // namespace kestro
