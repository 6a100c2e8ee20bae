#include "cli/kestroctl.h"

#include "cli/commands.h"
#include "cli/message.h"
#include "hid_log.h"
#include "logging_platform.h"
#include "sim/demo_boards.h"

#include <memory>

namespace kestro::cli {

namespace {

ExitStatus dispatch(const Invocation& invocation, Environment& env) {
    switch (invocation.command) {
    case Command::List:
        return runList(invocation, env);
    case Command::Show:
        return runShow(invocation, env);
    case Command::Set:
        return runSet(invocation, env);
    case Command::Selftest:
        return runSelftest(invocation, env);
    case Command::Monitor:
        return runMonitor(invocation, env);
    case Command::Backup:
        return runBackup(invocation, env);
    case Command::Restore:
        return runRestore(invocation, env);
    case Command::None:
        break;
    }
    return ExitStatus::Usage;
}

// The HID log goes to err for as long as one run lasts.
class HidLogToStream {
public:
    HidLogToStream(bool on, std::ostream& err) : on_(on) {
        if (on_)
            setHidLogSink([&err](std::string_view line) { err << "hid: " << line << "\n"; });
    }
    ~HidLogToStream() {
        if (on_)
            setHidLogSink({});
    }
    HidLogToStream(const HidLogToStream&) = delete;
    HidLogToStream& operator=(const HidLogToStream&) = delete;

private:
    bool on_;
};

// kestro-demo's boards, which play on for as long as a command runs: the
// monitor sees their buttons move and the second board leave.
// Their reports arrive on the command's clock, as a board's do on the system's.
struct DemoStack {
    explicit DemoStack(std::function<ReportTime()> now)
        : boards([&]() -> sim::SimPlatform& {
              sim.now = std::move(now);
              return sim;
          }()) {}
    sim::SimPlatform sim;
    sim::DemoBoards boards;
};

// What a command printed is only worth its exit status if it arrived, or
// if its reader left having read what it wanted.
int finish(ExitStatus status, Environment& env) {
    if (!env.out.flush() && !env.readerGone()) {
        complain(env.err, "standard output", "it could not be written");
        return code(ExitStatus::OutputFailed);
    }
    return code(status);
}

} // namespace

int runKestroctl(const std::vector<std::string>& args, Environment& env) {
    const ParsedCommandLine parsed = parseCommandLine(args);
    const Invocation& invocation = parsed.invocation;
    if (!parsed.error.empty()) {
        // The help command's own mistakes are the whole program's to explain.
        const bool ofCommand = !parsed.errorCommand.empty() && parsed.errorCommand != "help";
        env.err << "kestroctl: " << parsed.error << "\n"
                << "Try 'kestroctl " << (ofCommand ? parsed.errorCommand + " " : "")
                << "--help'.\n";
        return code(ExitStatus::Usage);
    }
    if (parsed.help) {
        env.out << *parsed.help;
        return finish(ExitStatus::Ok, env);
    }
    if (invocation.command == Command::None) {
        env.err << mainHelp();
        return code(ExitStatus::Usage);
    }
    HidLogToStream log(invocation.debug || env.hidLog, env.err);
    const auto demo = invocation.demo ? std::make_unique<DemoStack>(env.now) : nullptr;
    // Every call to the board passes the log, whichever backend is below.
    LoggingHidPlatform logged(demo ? demo->sim : env.platform);
    auto sleep = env.sleep;
    if (demo)
        sleep = [&env, &demo = *demo, start = env.now()](std::chrono::milliseconds pause) {
            env.sleep(pause);
            demo.boards.advanceTo(
                std::chrono::duration_cast<std::chrono::milliseconds>(env.now() - start));
        };
    Environment through{logged,          env.out, env.err, env.in,         env.hidLog,
                        env.interrupted, sleep,   env.now, env.readerGone, env.reportRenderer};
    return finish(dispatch(invocation, through), env);
}

} // namespace kestro::cli
