/*
 * Carries out the write path that set and restore share. allAdmitted checks every assignment
 * against the board's version before anything is sent and names each one refused. writeAndVerify
 * sends the writes and reads the settings back, and reportOutcome turns that outcome into
 * complaints and an exit status. Whether the driver accepted a frame is only reported; the
 * readback decides the status.
 */
#include "cli/writing.h"

#include "cli/message.h"
#include "cli/readback.h"
#include "config/settings_restore.h"

#include <algorithm>

namespace kestro::cli {

std::vector<Setting> settingsOf(const std::vector<Assignment>& assignments) {
    std::vector<Setting> settings;
    for (const Assignment& assignment : assignments)
        settings.push_back(assignment.setting);
    return settings;
}

// Does not stop at the first refusal, so every setting the board refuses is named in a single run.
bool allAdmitted(const BoardIdentity& identity, const std::vector<Assignment>& assignments,
                 std::ostream& err) {
    bool all = true;
    for (const Assignment& assignment : assignments) {
        if (admitted(identity, assignment.setting))
            continue;
        const std::string name = settingName(assignment.setting);
        complain(err, "write " + name,
                 "not admitted by this board: " +
                     gateRefusal(identity, name, settingGate(assignment.setting)) +
                     "; nothing was written");
        all = false;
    }
    return all;
}

ExitStatus writeAndVerify(BoardAccess& board, const std::vector<Assignment>& writes,
                          const std::vector<Assignment>& expected, Environment& env) {
    // A frame the driver rejects is not repeated: the readback tells whether
    // the board took it after all.
    return reportOutcome(writeAndReadBack(board.link(), writes, expected), expected, env);
}

ExitStatus reportOutcome(const WriteOutcome& outcome, const std::vector<Assignment>& expected,
                         Environment& env) {
    // A setting that was not sent but is missing from notHeld is held all the same. It is still
    // named here, but it does not count against the status, which comes from the readback below.
    for (const Setting& setting : outcome.notSent) {
        const bool heldAfterAll = std::find(outcome.notHeld.begin(), outcome.notHeld.end(),
                                            setting) == outcome.notHeld.end();
        complain(env.err, "write " + settingName(setting),
                 heldAfterAll ? "the request was not accepted, but the readback shows the board "
                                "holds what was asked"
                              : "the request was not accepted");
    }

    // A board that does not answer the readback, or answers only in part
    // (lost after writing, say), cannot be said not to hold what was written.
    if (!reportedAll(outcome.after, settingsOf(expected), env.err))
        return ExitStatus::NoReply;
    // Reached only once the readback carried every expected setting. Each setting in notHeld must
    // be one of expected, because wanted is dereferenced without a check.
    for (const Setting& setting : outcome.notHeld) {
        // When the readback names no value for the setting, the complaint says the board holds "no
        // value it names".
        const std::optional<int> held = heldValue(outcome.after, setting);
        const auto wanted = std::find_if(expected.begin(), expected.end(),
                                         [&](const Assignment& a) { return a.setting == setting; });
        complain(env.err, "verify " + settingName(setting),
                 "the board holds " +
                     (held ? valueName(setting, *held) : std::string("no value it names")) +
                     ", not " + valueName(setting, wanted->value));
    }
    // Ok only when the outcome is verified; otherwise VerifyFailed, after the complaints above.
    return outcome.verified() ? ExitStatus::Ok : ExitStatus::VerifyFailed;
}

} // namespace kestro::cli
