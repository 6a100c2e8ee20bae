#include "config/settings_restore.h"

#include "config/board_settings.h"
#include "config/latin1.h"

#include <algorithm>

namespace kestro {

namespace {

std::string captions(const std::vector<Setting>& settings) {
    std::string text;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (i > 0)
            text += i + 1 == settings.size() ? " and " : ", ";
        text += settingCaption(settings[i]);
    }
    return text;
}

bool contains(const std::vector<Setting>& settings, Setting setting) {
    return std::find(settings.begin(), settings.end(), setting) != settings.end();
}

std::vector<Setting> unreportedOf(const BoardSettings& settings,
                                  const std::vector<Setting>& candidates) {
    std::vector<Setting> unreported;
    for (const Setting& setting : candidates) {
        const bool encoders = settingBlock(setting) == SettingBlock::Encoders;
        if (!(encoders ? settings.encodersRead : settings.generalRead))
            unreported.push_back(setting);
    }
    return unreported;
}

// Of a write that was not verified: what the board refused and does not
// hold, what it holds otherwise, and what the readback left out.
std::string unverifiedText(const std::string& fileName, const WriteOutcome& outcome) {
    std::vector<Setting> refused;
    std::vector<Setting> otherwise;
    std::vector<Setting> unreported;
    const std::vector<Setting> missing = unreportedOf(outcome.after, outcome.notHeld);
    for (const Setting& setting : outcome.notHeld) {
        if (contains(outcome.notSent, setting))
            refused.push_back(setting);
        else if (contains(missing, setting))
            unreported.push_back(setting);
        else
            otherwise.push_back(setting);
    }
    std::string text = "After loading " + fileName + ",";
    std::string sep = " ";
    if (!refused.empty()) {
        text += sep + "the board did not accept " + captions(refused);
        sep = "; ";
    }
    if (!otherwise.empty()) {
        text += sep + "the board does not hold " + captions(otherwise) + " as the file has it";
        sep = "; ";
    }
    if (!unreported.empty())
        text += sep + "the board did not report " + captions(unreported) + " afterwards";
    return text;
}

} // namespace

BoardReading readBoard(DeviceLink& link) {
    return {readBoardIdentity(link.platform(), link.readHandle, link.deviceAttributes.VersionNumber,
                              &link.lastResult),
            readBoardSettings(link.platform(), link.featureHandle,
                              link.deviceCapabilities.FeatureReportByteLength, &link.lastResult)};
}

MissingBlocks missingBlocks(const BoardSettings& settings, const std::vector<Setting>& needed) {
    MissingBlocks missing;
    for (const Setting& setting : unreportedOf(settings, needed)) {
        if (settingBlock(setting) == SettingBlock::Encoders)
            missing.encoders = true;
        else
            missing.general = true;
    }
    return missing;
}

BoardPin pinOpenBoard(const DeviceLink& link) {
    return {link.openings, link.openSerial};
}

RestorePlan planRestore(const std::vector<Assignment>& wanted, const BoardIdentity& identity,
                        const BoardSettings& held) {
    RestorePlan plan;
    for (const Assignment& assignment : wanted) {
        const std::optional<int> before = heldValue(held, assignment.setting);
        if (before == assignment.value)
            continue;
        plan.changes.push_back({assignment.setting, before, assignment.value});
        if (!admitted(identity, assignment.setting))
            plan.refused.push_back(assignment.setting);
    }
    return plan;
}

std::string changeText(const SettingChange& change) {
    const Setting setting = change.setting;
    return settingCaption(setting) + ": " +
           (change.before ? valueText(setting, *change.before) : std::string("no value")) +
           " \u2192 " + valueText(setting, change.after);
}

std::string refusalText(Setting setting, const BoardIdentity& identity) {
    return settingCaption(setting) + " (needs version " + versionsFrom(settingGate(setting)) +
           "; the board has " +
           (identity.version ? versionText(*identity.version) : std::string("an unknown one")) +
           ")";
}

std::vector<Assignment> writesOf(const RestorePlan& plan) {
    std::vector<Assignment> writes;
    for (const SettingChange& change : plan.changes)
        writes.push_back({change.setting, change.after});
    return writes;
}

WriteOutcome writeAndReadBack(DeviceLink& link, const std::vector<Assignment>& writes,
                              const std::vector<Assignment>& expected) {
    WriteOutcome outcome;
    const std::size_t length = link.deviceCapabilities.FeatureReportByteLength;
    for (const Assignment& write : writes) {
        if (!writeBoardSetting(link.platform(), link.featureHandle, length,
                               settingAddress(write.setting),
                               encodeValue(write.setting, write.value), &link.lastResult))
            outcome.notSent.push_back(write.setting);
    }
    outcome.after =
        readBoardSettings(link.platform(), link.featureHandle, length, &link.lastResult);
    for (const Assignment& wanted : expected) {
        if (heldValue(outcome.after, wanted.setting) != wanted.value)
            outcome.notHeld.push_back(wanted.setting);
    }
    return outcome;
}

RestoreRun restoreSettings(DeviceLink& link, const BoardPin& pin,
                           const std::vector<Assignment>& wanted, const ConfirmRestore& confirm) {
    RestoreRun run;
    if (!pin.holds(link))
        return run;
    run.before = readBoard(link);
    std::vector<Setting> needed;
    for (const Assignment& assignment : wanted)
        needed.push_back(assignment.setting);
    if (missingBlocks(run.before.settings, needed).any()) {
        run.step = RestoreStep::Unreported;
        return run;
    }
    run.plan = planRestore(wanted, run.before.identity, run.before.settings);
    if (!run.plan.writable())
        run.step = RestoreStep::NotAdmitted;
    else if (run.plan.changes.empty())
        run.step = RestoreStep::NothingDiffers;
    else if (!confirm(run.plan, run.before.identity))
        run.step = RestoreStep::Declined;
    else if (!pin.holds(link))
        run.step = RestoreStep::BoardChanged;
    else {
        run.outcome = writeAndReadBack(link, writesOf(run.plan), wanted);
        run.step = RestoreStep::Written;
    }
    return run;
}

std::string boardChangedText(const BoardPin& pin) {
    return latin1ToUtf8(pin.serial) + " stopped answering while the dialog was open";
}

std::string loadOutcomeText(const std::string& fileName, const BoardPin& pin,
                            const RestoreRun& run) {
    const RestorePlan& plan = run.plan;
    switch (run.step) {
    case RestoreStep::BoardChanged:
        return boardChangedText(pin) + "; nothing was written";
    case RestoreStep::Unreported:
        return "The board did not report its settings; nothing was written";
    case RestoreStep::NotAdmitted: {
        std::string refused;
        for (const Setting& setting : plan.refused)
            refused += (refused.empty() ? "" : ", ") + refusalText(setting, run.before.identity);
        return "Nothing was written: this board does not admit " + refused + " from " + fileName;
    }
    case RestoreStep::NothingDiffers:
        return "The board already holds every setting of " + fileName;
    case RestoreStep::Declined:
        return "Nothing was written from " + fileName;
    case RestoreStep::Written:
        break;
    }
    if (!run.outcome.verified())
        return unverifiedText(fileName, run.outcome);
    const std::size_t n = plan.changes.size();
    return std::to_string(n) + (n == 1 ? " setting" : " settings") + " of " + fileName +
           " written and read back";
}

bool loadFailed(const RestoreRun& run) {
    return run.step != RestoreStep::NothingDiffers && run.step != RestoreStep::Declined &&
           !(run.step == RestoreStep::Written && run.outcome.verified());
}

} // namespace kestro
