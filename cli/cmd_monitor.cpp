// kestroctl monitor: the board's input reports as button changes, each at
// the time its report arrived, and with --summary the window's button test
// over the same reports.
#include "cli/commands.h"
#include "cli/games.h"
#include "cli/json_output.h"
#include "cli/message.h"
#include "cli/readback.h"
#include "cli/report_renderer.h"
#include "cli/test_summary.h"
#include "cli/text.h"
#include "cli/trace_output.h"
#include "config/board_identity.h"
#include "config/button_test.h"
#include "config/button_test_report.h"
#include "config/button_test_verdicts.h"
#include "config/config_session.h"
#include "config/report_walk.h"
#include "input_report.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kestro::cli {

namespace {

bool pressed(const ButtonBytes& bytes, int button) {
    const int index = button - 1;
    return (bytes[static_cast<std::size_t>(index / 8)] >> (index % 8)) & 1;
}

class ButtonLog {
public:
    ButtonLog(std::ostream& out, bool json, TraceFilter& filter)
        : out_(out), json_(json), filter_(filter) {}

    void take(const ButtonBytes& bytes, double seconds) {
        if (!last_)
            held(bytes, seconds);
        else
            changes(*last_, bytes, seconds);
        last_ = bytes;
    }

    // Reports dropped before the next one: counted, inferred from a gap in
    // a steady stream, or only known to be possible (a queue overflowed).
    void lost(std::uint32_t reports, LossCount how, double seconds) {
        if (json_) {
            line({{"type", "lost"},
                  {"time", thousandths(seconds)},
                  {"reports", reports},
                  {"estimated", how == LossCount::Estimated},
                  {"possible", how == LossCount::Possible}});
            return;
        }
        out_ << time(seconds) << " lost: ";
        if (how == LossCount::Possible && reports == 0)
            out_ << "reports may have been dropped unseen";
        else
            out_ << (how == LossCount::Estimated  ? "about "
                     : how == LossCount::Possible ? "at least "
                                                  : "")
                 << reports << (reports == 1 ? " report" : " reports");
        out_ << std::endl;
    }

private:
    static constexpr int kButtons = 8 * kButtonBytes;

    static std::string time(double seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%8.3f", seconds);
        return text;
    }

    void held(const ButtonBytes& bytes, double seconds) {
        std::vector<int> buttons;
        for (int button = 1; button <= kButtons; ++button) {
            if (pressed(bytes, button) && filter_.shows(button))
                buttons.push_back(button);
        }
        if (json_) {
            line({{"type", "held"}, {"time", thousandths(seconds)}, {"held", buttons}});
            return;
        }
        out_ << time(seconds) << " held:";
        if (buttons.empty())
            out_ << " none";
        for (int button : buttons)
            out_ << " B" << button;
        // A pipe to another program must see each line as it happens.
        out_ << std::endl;
    }

    void changes(const ButtonBytes& before, const ButtonBytes& now, double seconds) {
        for (int button = 1; button <= kButtons; ++button) {
            const bool down = pressed(now, button);
            if (down == pressed(before, button) || !filter_.shows(button))
                continue;
            const char* state = down ? "pressed" : "released";
            // Watching a few contacts, each change says how long the level
            // before it lasted: a bounce reads off the line.
            // Negative where no earlier change of the button was seen.
            const double lasted =
                filter_.any() ? filter_.lastedBefore(button, seconds).value_or(-1.0) : -1.0;
            if (json_) {
                Json change{{"type", "button"},
                            {"time", thousandths(seconds)},
                            {"button", button},
                            {"state", state}};
                if (lasted >= 0)
                    change["after"] = thousandths(lasted * 1000.0);
                line(change);
                continue;
            }
            out_ << time(seconds) << " B" << button << " " << state;
            if (lasted >= 0)
                out_ << " after " << (down ? "released " : "pressed ")
                     << millisecondsText(std::chrono::duration_cast<PressLength>(
                                             std::chrono::duration<double>(lasted)),
                                         1)
                     << " ms";
            out_ << std::endl;
        }
    }

    void line(const Json& json) {
        printJsonLine(json, out_);
        out_.flush();
    }

    std::ostream& out_;
    bool json_;
    TraceFilter& filter_;
    std::optional<ButtonBytes> last_;
};

// The encoder modes, so that the test tells an encoder's pulses from presses;
// unknown (-1) where the board did not report them.
std::array<int, kEncoders> encoderModes(BoardAccess& board) {
    std::array<int, kEncoders> modes;
    modes.fill(-1);
    const BoardSettings settings = board.readSettings();
    if (settings.encodersRead)
        modes = settings.encoderModes;
    return modes;
}

// Seconds since start, never before an earlier report's: times that step
// back, or a report that came while the monitor was starting, print in order.
class Stopwatch {
public:
    explicit Stopwatch(ReportTime start) : start_(start) {}
    double at(ReportTime time) {
        if (time > start_)
            latest_ = std::max(latest_, std::chrono::duration<double>(time - start_).count());
        return latest_;
    }

private:
    ReportTime start_;
    double latest_ = 0;
};

// Who the board is and what games see of it, asked before the test: the
// board may be gone by its end. Strings and the system only; nothing is sent
// that changes the board.
ReportSubject reportSubject(BoardAccess& board, HidPlatform& platform) {
    const DeviceLink& link = board.link();
    ReportSubject subject;
    subject.board.serial = latin1ToUtf8(board.serial());
    subject.board.version = versionText(versionOf(link.deviceAttributes.VersionNumber));
    if (const auto product = board.readIdentity().product)
        subject.board.product = latin1ToUtf8(*product);
    subject.games = gamesOf(platform, link.devicePath, link.deviceAttributes).sight.said;
    return subject;
}

// The histogram shows the first contact a verdict names, as the window's
// report first does.
TracedContact firstNamed(const ButtonTest& test) {
    for (const Verdict& verdict : wiringVerdicts(test)) {
        if (!verdict.encoders.empty())
            return {0, verdict.encoders.front()};
        if (!verdict.buttons.empty())
            return {verdict.buttons.front(), 0};
    }
    return {1, 0};
}

} // namespace

ExitStatus runMonitor(const Invocation& invocation, Environment& env) {
    BoardAccess board(env.platform);
    if (const ExitStatus opened = board.open(invocation.serial, env.err); opened != ExitStatus::Ok)
        return opened;
    const std::uint32_t length = board.link().deviceCapabilities.InputReportByteLength;
    if (length == 0) {
        complain(env.err, "monitor", "the board sends no input reports");
        return ExitStatus::NoReply;
    }
    ButtonTest test;
    TraceFilter traced(invocation.traces);
    if (invocation.summary || traced.any())
        test.setEncoderModes(encoderModes(board));
    // What games receive, read beside the board's node and read only like
    // it, from before the user is told to press.
    GamesWatch games;
    GamesReport gamesReport(env.out, invocation.json);
    if (invocation.games)
        games.open(env.platform, board.link().devicePath,
                   env.platform.gameView(board.link().devicePath, board.link().deviceAttributes),
                   true);
    env.err << "Watching " << latin1ToUtf8(board.serial());
    if (invocation.seconds)
        env.err << " for " << *invocation.seconds << " s; press Ctrl-C to stop sooner."
                << std::endl;
    else
        env.err << "; press Ctrl-C to stop." << std::endl;

    std::optional<ReportSubject> subject;
    if (invocation.pdf)
        subject = reportSubject(board, env.platform);

    ButtonLog log(env.out, invocation.json, traced);
    // The window's read takes 1000 bytes; a board whose reports are longer
    // would never hand one over through it.
    const std::uint32_t request = std::max(kReadRequestLength, length);
    std::vector<std::uint8_t> buffer(request);
    std::vector<ReportTime> arrivals;
    const auto start = env.now();
    Stopwatch clock(start);
    const auto elapsed = [&] { return std::chrono::duration<double>(env.now() - start).count(); };
    // False where the PDF asked for was not written.
    const auto summarise = [&] {
        if (invocation.games)
            gamesReport.figures(games, elapsed());
        printTraces(test, traced, start, invocation.json, env.out);
        if (invocation.summary)
            printTestSummary(test, elapsed(), invocation.json, env.out);
        if (!subject)
            return true;
        subject->made = std::chrono::system_clock::now();
        // Watched, the games' side is measured, as the window's line says it.
        if (invocation.games)
            subject->games = measuredSight(games).said;
        subject->lengthsOf = firstNamed(test);
        return writeReportPdf(test, *subject, *invocation.pdf, env.reportRenderer, env.err);
    };
    // A reader that went away ends the monitor as Ctrl-C does.
    while (!env.interrupted() && env.out &&
           !(invocation.seconds && elapsed() >= *invocation.seconds)) {
        const ReadResult read = board.link().ReadInputReports(buffer.data(), request, &arrivals);
        const ReportTime readAt = env.now();
        // A loss lies before or after the reports of a read, never among
        // them: the kernel drops the newest, so what it lost came after the
        // reports it kept; the Windows driver drops the oldest.
        walkRead(
            read, buffer.data(), std::min(read.count, request), length, arrivals, readAt,
            [&](const ButtonBytes& bytes, ReportTime arrived) {
                log.take(bytes, clock.at(arrived));
                test.take(bytes, arrived);
                games.sent(bytes, arrived);
            },
            [&](std::uint32_t lost, LossCount how, ReportTime near) {
                test.lose(lost, how);
                log.lost(lost, how, clock.at(near));
            });
        if (invocation.games) {
            games.look(env.now());
            gamesReport.live(games, elapsed());
        }
        if (read.outcome == ReadOutcome::Failed) {
            summarise();
            complain(env.err, "monitor", "the board was lost");
            return ExitStatus::NoReply;
        }
        if (read.outcome == ReadOutcome::NothingQueued)
            env.sleep(std::chrono::milliseconds(kPollIntervalMs));
    }
    return summarise() ? ExitStatus::Ok : ExitStatus::BadFile;
}

} // namespace kestro::cli
