/*
 * Checks one plugged spell's reading against what the board sent. Plugged::take appends each
 * 17-byte report of a read with its arrival stamp and files any said loss before or after those
 * reports. judge first needs every kept report read, in order, else it stops there. It then holds
 * each said loss against the gap in kept indices, marks gaps and looks that waited across a
 * silence as untimeable, and finally compares each button press's stamped length with its sent
 * length, skipping presses that touch either mark.
 */
#include "tests/device/timeline/judge.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace kestro::test {

namespace {

// A look took a report that arrived longer ago than this: it waited.
constexpr sim::Micros kWaited = 1500;

// Button b is bit b%8, low bit first, of byte b/8: b = 10 reads bit 2 of byte 1.
bool down(const ButtonBytes& buttons, int b) {
    return (buttons[static_cast<std::size_t>(b / 8)] >> (b % 8) & 1) != 0;
}

// A fault longer than 159 characters is cut short by vsnprintf.
[[gnu::format(printf, 2, 3)]] void note(std::vector<std::string>& faults, const char* format, ...) {
    char line[160];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    faults.emplace_back(line);
}

double seconds(sim::Micros at) {
    return static_cast<double>(at) / 1e6;
}

} // namespace

void Plugged::take(const ReadResult& result, const std::uint8_t* buffer,
                   const std::vector<ReportTime>& arrivals, ReportTime zero) {
    // lost and lostHow always end with the slot for "before the next report", so back() is where a
    // loss lands; each report read pushes a fresh slot.
    const auto say = [&] {
        lost.back() += result.lost;
        lostHow.back() = lessCertain(lostHow.back(), result.lostHow);
    };
    if (result.lostSide == LossSide::BeforeReports)
        say();
    // Byte 0 of each slot is the report ID and is not copied; a trailing partial slot is ignored,
    // so a count of 40 gives two reports.
    for (std::uint32_t at = 0, i = 0; at + kSlot <= result.count; at += kSlot, ++i) {
        ButtonBytes& buttons = read.emplace_back();
        std::copy(buffer + at + 1, buffer + at + kSlot, buttons.begin());
        stamps.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(arrivals.at(i) - zero).count());
        lost.push_back(0);
        lostHow.push_back(LossCount::Exact);
    }
    if (result.lostSide == LossSide::AfterReports)
        say();
}

std::vector<std::string> judge(const Plugged& p, std::chrono::microseconds tolerance) {
    std::vector<std::string> faults = p.threadFaults;
    // A spell that fell behind is judged only by its thread's faults.
    if (p.behind)
        return faults;
    const std::size_t n = p.kept.size();
    if (p.read.size() != n)
        note(faults, "the queue kept %zu reports, %zu were read", n, p.read.size());
    // Timing below indexes read and kept together, so it needs them one-to-one.
    bool whole = p.read.size() == n;
    for (std::size_t i = 0; i < n && whole; ++i)
        if (p.read[i] != p.sent[p.kept[i]].buttons)
            note(faults, "report %zu is not the one sent", i), whole = false;
    if (!whole)
        return faults;

    // Where a loss is said or happened, and which looks took reports that
    // waited across a silence: those nobody can time.
    std::vector<bool> gap(n + 1, false);
    std::vector<bool> blind(n, false);
    for (std::size_t i = 0, batch = 0; i < n; ++i) {
        const std::size_t k = p.kept[i];
        // Sent reports between this kept one and the previous: kept 3 then 7 skips 3.
        const std::size_t skipped = k - (i > 0 ? p.kept[i - 1] + 1 : 0);
        const double at = seconds(p.origin + p.sent[k].at);
        if (skipped > 0 && p.lost[i] == 0 && p.lostHow[i] != LossCount::Possible)
            note(faults, "%.3f s: %zu reports dropped before it, no loss said", at, skipped);
        else if (skipped > 0 && p.lostHow[i] == LossCount::Exact && p.lost[i] != skipped)
            note(faults, "%.3f s: %zu reports dropped, said exactly %u", at, skipped, p.lost[i]);
        // An estimate may be one off, even where the queue was full to
        // the last report and nothing went.
        const std::uint32_t slack = p.lostHow[i] == LossCount::Estimated ? 1 : 0;
        // With an estimate the slack is 1: a said loss of 1 passes where none went, 2 does not.
        if (skipped == 0 && p.lost[i] > slack)
            note(faults, "%.3f s: %u said lost before it, none was", at, p.lost[i]);
        gap[i] = skipped > 0 || p.lost[i] > 0 || p.lostHow[i] != LossCount::Exact;
        // batch is the first report taken by the same look as report i.
        if (i > 0 && p.takenAt[i] != p.takenAt[i - 1])
            batch = i;
        const bool silence = p.periodMs == 0 || k == 0 ||
                             p.sent[k].at - p.sent[k - 1].at > sim::Micros{p.periodMs} * 1000;
        const bool waited = p.takenAt[i] - p.sent[k].at > kWaited;
        // Nor can a reader tell a stall from a pause by a late look of one
        // or two reports: a pause is told from what the stream's period
        // promises, to within two reports.
        const bool few = i + 2 >= n || p.takenAt[i + 2] != p.takenAt[i];
        // A waited report after a silence, or a late look of one or two reports, blinds its whole
        // look up to i; later reports of that look stay blind.
        if (waited && (silence || (i == batch && few)))
            std::fill(blind.begin() + static_cast<std::ptrdiff_t>(batch), blind.begin() + i + 1,
                      true);
        else if (i > batch && blind[i - 1])
            blind[i] = true;
    }
    // A loss said after the last report is wrong only when the last sent report was read or
    // nothing was.
    if (p.lost[n] > 0 && (n == 0 || p.kept.back() + 1 == p.sent.size()))
        note(faults, "%u said lost after the last report, none was", p.lost[n]);

    for (int b = 0; b < 8 * kButtonBytes; ++b) {
        for (std::size_t i = 0, from = 0; i < n; ++i) {
            const bool was = i > 0 && down(p.read[i - 1], b);
            if (down(p.read[i], b) && !was)
                from = i;
            // Only a release (down before, up now) is timed, and only when no blind report or gap
            // lies from the press through the release.
            if (down(p.read[i], b) || !was || blind[from] || blind[i] ||
                std::any_of(gap.begin() + static_cast<std::ptrdiff_t>(from),
                            gap.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            [](bool g) { return g; }))
                continue;
            const sim::SentReport& pressed = p.sent[p.kept[from]];
            const sim::Micros truth = p.sent[p.kept[i]].at - pressed.at;
            const sim::Micros got = p.stamps[i] - p.stamps[from];
            if (std::abs(got - truth) > tolerance.count())
                note(faults, "%.3f s: B%d pressed %.1f ms, read as %.1f ms (timed %+.1f, %+.1f ms)",
                     seconds(p.origin + pressed.at), b + 1, static_cast<double>(truth) / 1e3,
                     static_cast<double>(got) / 1e3,
                     static_cast<double>(p.stamps[from] - pressed.at) / 1e3,
                     static_cast<double>(p.stamps[i] - p.sent[p.kept[i]].at) / 1e3);
        }
    }
    return faults;
}

} // namespace kestro::test
