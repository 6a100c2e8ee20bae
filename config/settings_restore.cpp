#include "config/settings_restore.h"

#include "config/board_settings.h"
#include "config/latin1.h"

#include <algorithm>

namespace kestro {

namespace {

UserText captions(const std::vector<Setting>& settings) {
    std::vector<UserText> each;
    for (const Setting& setting : settings)
        each.push_back(captionOf(setting));
    return listed(std::move(each));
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
UserText unverifiedText(const std::string& fileName, const WriteOutcome& outcome) {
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
    std::vector<UserText> clauses;
    if (!refused.empty())
        clauses.push_back(
            KESTRO_TEXT("Load", "the board did not accept %1").arg(captions(refused)));
    if (!otherwise.empty())
        clauses.push_back(KESTRO_TEXT("Load", "the board does not hold %1 as the file has it")
                              .arg(captions(otherwise)));
    if (!unreported.empty())
        clauses.push_back(KESTRO_TEXT("Load", "the board did not report %1 afterwards")
                              .arg(captions(unreported)));
    UserText said = std::move(clauses.front());
    for (std::size_t i = 1; i < clauses.size(); ++i)
        said = KESTRO_TEXT("Load", "%1; %2").arg(std::move(said)).arg(std::move(clauses[i]));
    return KESTRO_TEXT("Load", "After loading %1, %2.").arg(fileName).arg(std::move(said));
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

UserText changeText(const SettingChange& change) {
    const Setting setting = change.setting;
    return KESTRO_TEXT("Load", "%1: %2 \u2192 %3")
        .arg(captionOf(setting))
        .arg(change.before ? valueItem(setting, *change.before) : KESTRO_TEXT("Load", "no value"))
        .arg(valueItem(setting, change.after));
}

UserText refusalText(Setting setting, const BoardIdentity& identity) {
    if (!identity.version)
        return KESTRO_TEXT("Load", "%1 (needs version %2; the board has an unknown one)")
            .arg(captionOf(setting))
            .arg(versionsFrom(settingGate(setting)));
    return KESTRO_TEXT("Load", "%1 (needs version %2; the board has %3)")
        .arg(captionOf(setting))
        .arg(versionsFrom(settingGate(setting)))
        .arg(versionText(*identity.version));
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

UserText boardChangedText(const BoardPin& pin, bool saving) {
    return (saving ? KESTRO_TEXT("Save", "%1 stopped answering while the dialog was open; "
                                         "nothing was saved.")
                   : KESTRO_TEXT("Load", "%1 stopped answering while the dialog was open; "
                                         "nothing was written."))
        .arg(latin1ToUtf8(pin.serial));
}

UserText loadOutcomeText(const std::string& fileName, const BoardPin& pin, const RestoreRun& run) {
    const RestorePlan& plan = run.plan;
    switch (run.step) {
    case RestoreStep::BoardChanged:
        return boardChangedText(pin, false);
    case RestoreStep::Unreported:
        return KESTRO_TEXT("Load", "The board did not report its settings; nothing was written.");
    case RestoreStep::NotAdmitted: {
        std::vector<UserText> refused;
        for (const Setting& setting : plan.refused)
            refused.push_back(refusalText(setting, run.before.identity));
        return KESTRO_TEXT("Load", "Nothing was written: this board does not admit %1 from %2.")
            .arg(listed(std::move(refused)))
            .arg(fileName);
    }
    case RestoreStep::NothingDiffers:
        return KESTRO_TEXT("Load", "The board already holds every setting of %1.").arg(fileName);
    case RestoreStep::Declined:
        return KESTRO_TEXT("Load", "Nothing was written from %1.").arg(fileName);
    case RestoreStep::Written:
        break;
    }
    if (!run.outcome.verified())
        return unverifiedText(fileName, run.outcome);
    return KESTRO_TEXT_N("Load", "%n settings of %1 written and read back.",
                         "%n setting of %1 written and read back.")
        .n(static_cast<int>(plan.changes.size()))
        .arg(fileName);
}

bool loadFailed(const RestoreRun& run) {
    return run.step != RestoreStep::NothingDiffers && run.step != RestoreStep::Declined &&
           !(run.step == RestoreStep::Written && run.outcome.verified());
}

} // namespace kestro
