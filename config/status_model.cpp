#include "config/status_model.h"

#include "config/board_help.h"
#include "config/latin1.h"
#include "config/settings_table.h"

#include <algorithm>
#include <utility>

namespace kestro {

namespace {

UserText refusedText(const std::vector<Setting>& refused) {
    if (refused.empty())
        return {};
    std::vector<UserText> names;
    for (const Setting& setting : refused)
        names.push_back(inSentenceOf(setting));
    return KESTRO_TEXT("Status", "The board did not accept %1.").arg(listed(std::move(names)));
}

} // namespace

void StatusModel::changed() {
    if (onChange)
        onChange();
}

void StatusModel::enter(StatusState state, std::vector<UserText> news) {
    // What the user did belongs to the board it was done to; the readback
    // that follows an opening is still that board's.
    if (state != StatusState::SettingsUnanswered) {
        refused_.clear();
        news_ = std::move(news);
    }
    state_ = state;
    changed();
}

bool StatusModel::open() const {
    return state_ == StatusState::BoardOpen || state_ == StatusState::SettingsUnanswered;
}

void StatusModel::noBoardFound() {
    // A lost board, or one picked and not found, stays the news until
    // another board opens.
    if (state_ != StatusState::BoardLost && state_ != StatusState::NoBoard &&
        state_ != StatusState::SwitchFailed)
        enter(StatusState::NoBoard);
}

void StatusModel::accessRefused(UserText hint) {
    if (state_ == StatusState::AccessRefused && english(hint) == english(hint_))
        return;
    hint_ = std::move(hint);
    enter(StatusState::AccessRefused);
}

std::vector<UserText> StatusModel::replacementNews(const std::string& serial) const {
    if (missing_.empty() || missing_ == serial)
        return {};
    const bool stillListed = std::find(listed_.begin(), listed_.end(), missing_) != listed_.end();
    UserText news = missingPicked_
                        ? KESTRO_TEXT("Status", "%1 could not be opened; %2 is open now.")
                    : stillListed ? KESTRO_TEXT("Status", "%1 stopped answering; %2 is open now.")
                                  : KESTRO_TEXT("Status", "%1 was unplugged; %2 is open now.");
    return {std::move(news).arg(latin1ToUtf8(missing_)).arg(latin1ToUtf8(serial))};
}

void StatusModel::boardOpened(OpenBoardFacts board) {
    std::vector<UserText> news = replacementNews(board.serial);
    missing_.clear();
    if (wanted_.empty())
        wanted_ = board.serial;
    board_ = std::move(board);
    enter(StatusState::BoardOpen, std::move(news));
}

void StatusModel::boardPicked(std::string serial) {
    wanted_ = std::move(serial);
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
    const auto listed = [](const std::vector<std::string>& list, const std::string& serial) {
        return std::find(list.begin(), list.end(), serial) != list.end();
    };
    // Another board was opened in its place (or picked since): the one the
    // user wants is offered when it is listed again, once per return.
    const bool back = open() && !wanted_.empty() && wanted_ != board_.serial &&
                      listed(serials, wanted_) && !listed(listed_, wanted_);
    listed_ = std::move(serials);
    if (back)
        setNews({KESTRO_TEXT("Status", "%1 is back: pick it in the serial list.")
                     .arg(latin1ToUtf8(wanted_))});
    boardsAttached(static_cast<int>(listed_.size()));
}

void StatusModel::setNews(std::vector<UserText> sentences) {
    news_ = std::move(sentences);
    changed();
}

void StatusModel::addNews(UserText sentence) {
    news_.push_back(std::move(sentence));
    changed();
}

std::string StatusModel::actionMessage() const {
    return english(sentences(news_));
}

void StatusModel::settingWritten(Setting setting, UserText value, bool accepted) {
    refused_.erase(std::remove(refused_.begin(), refused_.end(), setting), refused_.end());
    if (accepted) {
        news_ = {setToText(setting, std::move(value))};
    } else {
        news_.clear();
        refused_.push_back(setting);
    }
    changed();
}

UserText StatusModel::stateText() const {
    switch (state_) {
    case StatusState::Looking:
        return KESTRO_TEXT("Status", "Looking for a Kestro board\u2026");
    case StatusState::NoBoard:
        return KESTRO_TEXT("Status", "No Kestro board found: plug one in.");
    case StatusState::BoardLost:
        return KESTRO_TEXT("Status", "Board %1 stopped answering: looking for a board\u2026")
            .arg(latin1ToUtf8(missing_));
    case StatusState::SwitchFailed:
        return KESTRO_TEXT("Status", "Board %1 could not be opened: looking for a board\u2026")
            .arg(latin1ToUtf8(missing_));
    case StatusState::AccessRefused:
        return KESTRO_TEXT("Status",
                           "A Kestro board is plugged in, but the system refused access to it.");
    case StatusState::BoardOpen:
    case StatusState::SettingsUnanswered:
        break;
    }
    UserText open = board_.version.empty()
                        ? KESTRO_TEXT("Status", "Open: %1, serial %2, version unknown.")
                        : KESTRO_TEXT("Status", "Open: %1, serial %2, version %3.");
    open.arg(latin1ToUtf8(board_.product)).arg(latin1ToUtf8(board_.serial)).arg(board_.version);
    if (state_ != StatusState::SettingsUnanswered)
        return open;
    // It is not asked again while it stays plugged in: a new plug-in is.
    return sentences(
        {std::move(open), KESTRO_TEXT("Status", "The board does not answer its settings requests: "
                                                "unplug it and plug it in again.")});
}

std::array<UserText, 4> StatusModel::pieces() const {
    // The list is only fresh while a board is open: a failed switch leaves
    // the boards of the last listing in it, gone or not.
    return {stateText(),
            open() && attached_ > 0
                ? KESTRO_TEXT_N("Status", "%n boards attached.", "%n board attached.").n(attached_)
                : UserText{},
            sentences(news_), refusedText(refused_)};
}

UserText StatusModel::help() const {
    if (state_ == StatusState::NoBoard)
        return noBoardHelp();
    if (state_ == StatusState::AccessRefused)
        return hint_;
    return {};
}

UserText StatusModel::line() const {
    const auto each = pieces();
    return sentences({each.begin(), each.end()});
}

std::string StatusModel::text() const {
    return english(line());
}

} // namespace kestro
