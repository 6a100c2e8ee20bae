// kestroctl backup and restore: a board's settings to a file, and a file's
// settings to a board, writing only what differs.
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/readback.h"
#include "cli/text.h"
#include "cli/writing.h"
#include "config/backup_file.h"
#include "config/settings_restore.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace kestro::cli {

namespace {

// The file's text, or - for standard input.
std::optional<std::string> readFile(const std::string& path, Environment& env) {
    std::ifstream file;
    errno = 0;
    if (path != "-")
        file.open(path, std::ios::binary);
    std::optional<std::string> text;
    if (path == "-" || file)
        text = readBackupText(path == "-" ? env.in : file);
    if (!text)
        complain(env.err, "read " + path, english(systemReason()));
    return text;
}

// "encoder2=1:4 (the board holds 1:1)", or "held" once it was written.
std::string changeLine(const SettingChange& change, const char* holds) {
    const Setting setting = change.setting;
    return settingName(setting) + "=" + valueName(setting, change.after) + " (the board " + holds +
           " " + (change.before ? valueName(setting, *change.before) : std::string("no value")) +
           ")";
}

} // namespace

ExitStatus runBackup(const Invocation& invocation, Environment& env) {
    BoardAccess board(env.platform);
    BoardState state;
    if (const ExitStatus read = openAndRead(board, invocation.serial, env.err, state);
        read != ExitStatus::Ok)
        return read;
    const BoardIdentity& identity = state.identity;
    if (!reportedAll(state.settings, allSettings(), env.err)) {
        complain(env.err, "backup", "nothing was written");
        return ExitStatus::NoReply;
    }

    Backup backup;
    backup.board =
        backupIdentity(board.serial(), identity, board.link().deviceAttributes.ProductID);
    backup.settings = heldSettings(identity, state.settings);
    const std::string text = formatBackup(backup);
    if (!invocation.output || *invocation.output == "-") {
        env.out << text;
        return ExitStatus::Ok;
    }
    if (const auto failed = writeBackupFile(*invocation.output, text)) {
        complain(env.err, "write " + *invocation.output, english(*failed));
        return ExitStatus::BadFile;
    }
    env.err << "Settings of " << latin1ToUtf8(board.serial()) << " written to "
            << *invocation.output << ".\n";
    return ExitStatus::Ok;
}

ExitStatus runRestore(const Invocation& invocation, Environment& env) {
    const std::string& path = invocation.operands.front();
    const std::optional<std::string> text = readFile(path, env);
    if (!text)
        return ExitStatus::BadFile;
    const BackupParse parsed = parseBackup(*text);
    if (!parsed.backup) {
        complain(env.err, "restore " + path, parsed.error + "; nothing was written");
        return ExitStatus::BadFile;
    }
    const std::vector<Assignment>& wanted = parsed.backup->settings;
    const std::string source = path == "-" ? "the backup on standard input" : path;

    BoardAccess board(env.platform);
    if (const ExitStatus opened = board.open(invocation.serial, env.err); opened != ExitStatus::Ok)
        return opened;
    if (!carriesRequests(board, env.err))
        return ExitStatus::NoReply;
    // A dry run answers the window's question with no, after printing what
    // would be written.
    const auto confirm = [&](const RestorePlan& plan, const BoardIdentity&) {
        for (const SettingChange& change : plan.changes) {
            if (invocation.dryRun)
                env.out << "would write " << changeLine(change, "holds") << "\n";
        }
        return !invocation.dryRun;
    };
    const RestoreRun run =
        restoreSettings(board.link(), pinOpenBoard(board.link()), wanted, confirm);
    switch (run.step) {
    case RestoreStep::Unreported:
        reportedAll(run.before.settings, settingsOf(wanted), env.err);
        complain(env.err, "restore",
                 "without them it cannot be told what differs; nothing was written");
        return ExitStatus::NoReply;
    case RestoreStep::NotAdmitted:
        allAdmitted(run.before.identity, writesOf(run.plan), env.err);
        return ExitStatus::NotAdmitted;
    case RestoreStep::NothingDiffers:
        env.out << "The board already holds every setting of " << source << ".\n";
        return ExitStatus::Ok;
    case RestoreStep::Declined:
        return ExitStatus::Ok;
    case RestoreStep::BoardChanged:
        complain(env.err, "restore", "the board was lost; nothing was written");
        return ExitStatus::NoReply;
    case RestoreStep::Written:
        break;
    }
    const ExitStatus outcome = reportOutcome(run.outcome, wanted, env);
    // Said once the readback shows it: what the board does not hold is
    // reportOutcome's to name.
    const std::vector<Setting>& notHeld = run.outcome.notHeld;
    for (const SettingChange& change : run.plan.changes) {
        if (std::find(notHeld.begin(), notHeld.end(), change.setting) == notHeld.end())
            env.out << "wrote " << changeLine(change, "held") << "\n";
    }
    if (outcome == ExitStatus::Ok)
        env.out << "The board now holds every setting of " << source << ".\n";
    return outcome;
}

} // namespace kestro::cli
