#include "config/status_model.h"

#include "config/latin1.h"

#include <algorithm>
#include <utility>

namespace kestro {

namespace {

std::string boardCount(int count) {
    return count == 1 ? "1 board attached." : std::to_string(count) + " boards attached.";
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

} // namespace

void StatusModel::changed() {
    if (onChange)
        onChange();
}

void StatusModel::enter(StatusState state, std::string note) {
    // What the user did belongs to the board it was done to; the readback
    // that follows an opening is still that board's.
    if (state != StatusState::SettingsUnanswered) {
        action_.clear();
        refused_.clear();
        note_ = std::move(note);
    }
    state_ = state;
    changed();
}

void StatusModel::noBoardFound() {
    // A lost board, or one picked and not found, stays the news until
    // another board opens.
    if (state_ != StatusState::BoardLost && state_ != StatusState::NoBoard &&
        state_ != StatusState::SwitchFailed)
        enter(StatusState::NoBoard);
}

void StatusModel::accessRefused(std::string hint) {
    if (state_ == StatusState::AccessRefused && hint == hint_)
        return;
    hint_ = std::move(hint);
    enter(StatusState::AccessRefused);
}

std::string StatusModel::replacementNote(const std::string& serial) const {
    if (missing_.empty() || missing_ == serial)
        return {};
    const bool stillListed = std::find(listed_.begin(), listed_.end(), missing_) != listed_.end();
    const char* why = missingPicked_ ? " could not be opened; "
                      : stillListed  ? " stopped answering; "
                                     : " was unplugged; ";
    return latin1ToUtf8(missing_) + why + latin1ToUtf8(serial) + " is open now.";
}

void StatusModel::boardOpened(OpenBoardFacts board) {
    std::string note = replacementNote(board.serial);
    missing_.clear();
    board_ = std::move(board);
    enter(StatusState::BoardOpen, std::move(note));
}

void StatusModel::settingsUnanswered() {
    enter(StatusState::SettingsUnanswered);
}

void StatusModel::boardLost() {
    missing_ = board_.serial;
    missingPicked_ = false;
    enter(StatusState::BoardLost);
}

void StatusModel::switchFailed(std::string serial) {
    missing_ = std::move(serial);
    missingPicked_ = true;
    enter(StatusState::SwitchFailed);
}

void StatusModel::boardsAttached(int count) {
    if (count == attached_)
        return;
    attached_ = count;
    changed();
}

void StatusModel::boardsListed(std::vector<std::string> serials) {
    listed_ = std::move(serials);
    boardsAttached(static_cast<int>(listed_.size()));
}

void StatusModel::setActionMessage(std::string message) {
    action_ = std::move(message);
    changed();
}

void StatusModel::settingWritten(const std::string& setting, const std::string& value,
                                 bool accepted) {
    refused_.erase(std::remove(refused_.begin(), refused_.end(), setting), refused_.end());
    if (accepted) {
        action_ = capitalised(setting) + " set to " + value;
    } else {
        action_.clear();
        refused_.push_back(setting);
    }
    changed();
}

std::string StatusModel::stateText() const {
    switch (state_) {
    case StatusState::Looking:
        return "Looking for a Kestro board...";
    case StatusState::NoBoard:
        return "No Kestro board found: plug one in.";
    case StatusState::BoardLost:
        return "Board " + latin1ToUtf8(missing_) + " stopped answering: looking for a board...";
    case StatusState::SwitchFailed:
        return "Board " + latin1ToUtf8(missing_) + " could not be opened: looking for a board...";
    case StatusState::AccessRefused:
        return hint_;
    case StatusState::BoardOpen:
    case StatusState::SettingsUnanswered:
        break;
    }
    std::string open = "Open: " + latin1ToUtf8(board_.product) + ", serial " +
                       latin1ToUtf8(board_.serial) + ", version " +
                       (board_.version.empty() ? "unknown" : board_.version) + ".";
    if (state_ == StatusState::SettingsUnanswered)
        // It is not asked again while it stays plugged in: a new plug-in is.
        open += " The board does not answer its settings requests: unplug it and plug it in again.";
    return open;
}

std::array<std::string, 3> StatusModel::pieces() const {
    // The list is only fresh while a board is open: a failed switch leaves
    // the boards of the last listing in it, gone or not.
    const bool open = state_ == StatusState::BoardOpen || state_ == StatusState::SettingsUnanswered;
    std::string action = action_.empty() ? "" : action_ + ".";
    if (!refused_.empty())
        action += (action.empty() ? "" : " ") + std::string("The board did not accept ") +
                  listed(refused_) + ".";
    return {note_.empty() ? stateText() : note_ + " " + stateText(),
            open && attached_ > 0 ? boardCount(attached_) : "", action};
}

std::string StatusModel::text() const {
    std::string line;
    for (const std::string& piece : pieces())
        if (!piece.empty())
            line += (line.empty() ? "" : " ") + piece;
    return line;
}

} // namespace kestro
