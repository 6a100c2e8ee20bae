// How the button test sees short presses on the real kernel: an emulated USB
// board (a configfs HID gadget on dummy_hcd, or with --uhid a uhid board)
// presses button 1 for 8 ms at random gaps of 10-60 ms. It reports on change
// at the board's report period or, with --stream, sends its state at every
// period, changed or not; --pauses stops the stream for a spell after each
// group of presses, as a board does that stops answering the host's polls;
// --calm MS leaves the buttons alone that long before each pause, so that a
// calm stream is held, and the next group's first press ends the pause.
// A witness reads the same node on a thread of its own at high priority and
// stamps each report as its read returns. The program reads it as the window does (a poll tick
// every 50 ms reads every waiting report, oldest first, each with its arrival time) or, with
// --monitor, through `kestroctl monitor --json`. It prints the presses
// counted, the losses said, the press lengths measured, and how far each
// change's time lies from the witness's.
//
//   hid-vm run --timeout 900 -- build/default/bench/kestro_press_figure
//       [--period MS] [--presses N] [--bounces N] [--stream] [--pauses MS,MS,...] [--calm MS]
//       [--monitor [--kestroctl COMMAND] [--lead MS]] [--uhid] [--seed S]
//
// --bounces N also plays N bounces (press 3 ms, release 2 ms, press 40 ms).
// --kestroctl runs another kestroctl, e.g. "wine64 /tmp/kestroctl.exe" with a
// Wine prefix made as tests/device/windows/guest-test makes one. The board
// plays --lead ms (100) after the program has opened it.
// Inside hid-vm as root; not part of the tests.
#include "paced_board.h"
#include "press_reading.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kestro;
using std::chrono::milliseconds;
using test::PlayClock;

constexpr char kSerial[] = "KF-figure";

struct Options {
    int periodMs = 1;
    int presses = 1000;
    int bounces = 0;
    bool stream = false;
    std::vector<milliseconds> pauses;
    milliseconds calm{0};
    bool monitor = false;
    std::string kestroctl = KESTROCTL;
    milliseconds lead{100};
    bool uhid = false;
    unsigned seed = 24;
};

test::PlayScript script(const Options& options) {
    const int groups = static_cast<int>(options.pauses.size()) + 1;
    test::PlayScript played =
        test::pressesWithPauses(groups, options.presses / groups, milliseconds(8), options.pauses,
                                options.seed, options.calm);
    for (int n = 0; n < options.bounces; ++n)
        test::addBounce(played);
    return played;
}

double ms(PlayClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(const Options& options, const test::PlayScript& played, const test::PressRun& run) {
    const test::PlayedBoard& sent = run.sent;
    const std::vector<test::SentReport>& witnessed = run.witnessed;
    const test::Reading& reading = run.reading;
    std::printf("board period %d ms, %s, %s board, read by %s: %zu presses of 8 ms at gaps of "
                "10-60 ms",
                options.periodMs, options.stream ? "streaming" : "reporting on change",
                options.uhid ? "uhid" : "USB gadget",
                options.monitor ? "kestroctl monitor" : "the window's tick",
                test::pressesIn(played.changes));
    for (const milliseconds pause : options.pauses)
        std::printf(", pause %lld ms", static_cast<long long>(pause.count()));
    if (options.calm.count() > 0 && !options.pauses.empty())
        std::printf(", each after %lld ms calm and ended by a press",
                    static_cast<long long>(options.calm.count()));
    std::printf("\n");
    std::printf("  presses counted %zu, witnessed %zu, sent %zu (the board's looks caught %zu of "
                "%zu); reports sent %llu, witnessed %llu, read %llu; lost said: %llu%s%s\n",
                test::pressesIn(reading.changes), test::pressesIn(witnessed),
                test::pressesIn(sent.changes), test::pressesIn(sent.changes),
                test::pressesIn(played.changes), static_cast<unsigned long long>(sent.reports),
                static_cast<unsigned long long>(run.witnessedReports),
                static_cast<unsigned long long>(reading.reports),
                static_cast<unsigned long long>(reading.lost),
                reading.lostEstimated ? " (estimated)" : "",
                reading.lostPossible ? " (more may have been lost)" : "");
    std::printf("  press length ms, as read:      %s\n",
                test::spread(test::pressLengths(reading.changes)).c_str());
    std::printf("  press length ms, as witnessed: %s\n",
                test::spread(test::pressLengths(witnessed)).c_str());
    // kestroctl's clock starts when it has opened the board: its times are
    // compared by their differences only.
    std::vector<double> offsets;
    if (witnessed.size() == reading.changes.size())
        for (std::size_t i = 0; i < witnessed.size(); ++i)
            offsets.push_back(ms(reading.changes[i].at - witnessed[i].at));
    const double shift = options.monitor ? test::median(offsets) : 0.0;
    for (double& offset : offsets)
        offset -= shift;
    if (std::getenv("KESTRO_FIGURE_OFFSETS"))
        for (std::size_t i = 0; i < offsets.size(); ++i)
            std::printf("%zu %s %.2f\n", i, reading.changes[i].pressed ? "down" : "up", offsets[i]);
    std::printf("  change time against the witness's, ms: %s; within 2 ms: %zd\n",
                offsets.empty() ? "(changes witnessed and seen differ in number)"
                                : test::spread(offsets).c_str(),
                std::count_if(offsets.begin(), offsets.end(),
                              [](double d) { return d >= -2.0 && d <= 2.0; }));
    if (options.bounces > 0)
        std::printf("  bounces counted %llu of %d played\n",
                    static_cast<unsigned long long>(reading.bounces), played.bounces);
}

std::vector<milliseconds> pauseList(const char* text) {
    std::vector<milliseconds> pauses;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');)
        pauses.push_back(milliseconds(std::max(0, std::atoi(item.c_str()))));
    return pauses;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--uhid")
            options.uhid = true;
        else if (arg == "--stream")
            options.stream = true;
        else if (arg == "--monitor")
            options.monitor = true;
        else if (arg == "--kestroctl" && hasValue)
            options.kestroctl = argv[++i];
        else if (arg == "--lead" && hasValue)
            options.lead = milliseconds(std::max(0, std::atoi(argv[++i])));
        else if (arg == "--period" && hasValue)
            options.periodMs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--presses" && hasValue)
            options.presses = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--bounces" && hasValue)
            options.bounces = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--pauses" && hasValue)
            options.pauses = pauseList(argv[++i]);
        else if (arg == "--calm" && hasValue)
            options.calm = milliseconds(std::max(0, std::atoi(argv[++i])));
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: kestro_press_figure [--period MS] [--presses N] "
            "[--bounces N] [--stream] [--pauses MS,...] [--calm MS] [--monitor [--kestroctl CMD]] "
            "[--uhid] "
            "[--seed S]\n");
        return 2;
    }
    test::PacedBoard board(options.uhid, kSerial);
    if (!board.ready()) {
        std::fprintf(stderr, "kestro_press_figure: no board: %s\n", board.error().c_str());
        return 1;
    }
    const test::PlayScript played = script(options);
    const test::PressRun run =
        test::playAndRead(board, played, milliseconds(options.periodMs), options.stream,
                          options.monitor ? options.kestroctl : "", options.lead);
    if (!run.error.empty()) {
        std::fprintf(stderr, "kestro_press_figure: %s\n", run.error.c_str());
        return 1;
    }
    report(options, played, run);
    return 0;
}
