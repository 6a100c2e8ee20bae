// Bringing a board to the settings of a file: what would change, what the
// board's version refuses, the writes of only what differs with a readback
// that must show them, and the outcome in plain words. kestroctl restore and
// the window's Load both go through restoreSettings.
#pragma once

#include "config/settings_table.h"
#include "device_link.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestro {

struct SettingChange {
    Setting setting;
    std::optional<int> before; // nothing where the board holds no value of it
    int after = 0;
};

struct RestorePlan {
    std::vector<SettingChange> changes; // only what differs, in table order
    std::vector<Setting> refused;       // of those, what the board's version does not admit
    bool writable() const { return refused.empty(); }
};

RestorePlan planRestore(const std::vector<Assignment>& wanted, const BoardIdentity& identity,
                        const BoardSettings& held);

// "Encoder 2: 1:1 → 1:4", in the window's words.
UserText changeText(const SettingChange& change);
// "Rotary switches starting position (needs version 1.2 or later; the board has 1.1)".
UserText refusalText(Setting setting, const BoardIdentity& identity);

struct WriteOutcome {
    std::vector<Setting> notSent; // the driver rejected the frame
    BoardSettings after;          // the readback that followed
    std::vector<Setting> notHeld; // of expected, what the readback does not show
    bool verified() const { return notHeld.empty(); }
};

// One CMD_WRITE_SETTING frame for each of writes, in order, then one
// readback, checked against expected. A rejected frame is not repeated: the
// readback tells whether the board took it after all.
WriteOutcome writeAndReadBack(DeviceLink& link, const std::vector<Assignment>& writes,
                              const std::vector<Assignment>& expected);

// The changes of a plan as writes.
std::vector<Assignment> writesOf(const RestorePlan& plan);

struct BoardReading {
    BoardIdentity identity;
    BoardSettings settings;
};

// The open board's identity and stored settings.
BoardReading readBoard(DeviceLink& link);

// The blocks a readback left out that some of needed are carried in.
struct MissingBlocks {
    bool encoders = false;
    bool general = false;
    bool any() const { return encoders || general; }
};
MissingBlocks missingBlocks(const BoardSettings& settings, const std::vector<Setting>& needed);

// The board an action began on. A dialog runs the window's event loop, whose
// ticks may lose the board and open another; a board opened since, even the
// same one plugged in again, is not the one the user chose.
struct BoardPin {
    std::uint64_t opening = 0;
    std::string serial; // as the board gives it (8-bit text)
    bool holds(const DeviceLink& link) const {
        return link.deviceDetected && link.openings == opening;
    }
};
BoardPin pinOpenBoard(const DeviceLink& link);

enum class RestoreStep {
    BoardChanged,   // the pinned board is no longer the open one: nothing sent
    Unreported,     // the readback left out what the plan needs: nothing sent
    NotAdmitted,    // the board's version refuses some of the changes: nothing sent
    NothingDiffers, // the board holds every setting already
    Declined,       // asked, and told not to write
    Written,        // written and read back: see outcome
};

struct RestoreRun {
    RestoreStep step = RestoreStep::BoardChanged;
    BoardReading before;
    RestorePlan plan;
    WriteOutcome outcome; // of Written
};

// Asked once the plan is known to change something the board admits; true
// to write it.
using ConfirmRestore = std::function<bool(const RestorePlan& plan, const BoardIdentity& identity)>;

// Read, plan, ask, write only what differs, read back, on the pinned board
// alone: nothing is sent when it is not the open one before the reading or
// after the question.
RestoreRun restoreSettings(DeviceLink& link, const BoardPin& pin,
                           const std::vector<Assignment>& wanted, const ConfirmRestore& confirm);

// What a load did, in the window's words, for the status line and, when it
// failed, the window's message: "3 settings of k1.json written and read
// back.", or what was refused, not held or not reported.
UserText loadOutcomeText(const std::string& fileName, const BoardPin& pin, const RestoreRun& run);
// Whether the file's settings did not reach the board for a reason other
// than the user's no or the board holding them already.
bool loadFailed(const RestoreRun& run);
// "K0001 stopped answering while the dialog was open; nothing was saved.",
// for a Save or Load whose board went.
UserText boardChangedText(const BoardPin& pin, bool saving);

} // namespace kestro
