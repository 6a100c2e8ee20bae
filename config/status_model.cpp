#include "config/status_model.h"

#include "config/board_help.h"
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

void StatusModel::accessRefused(std::string hint) {
    if (state_ == StatusState::AccessRefused && hint == hint_)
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

void StatusModel::setActionMessage(const std::string& message) {
    setNews({UserText::verbatim(message + ".")});
}

std::string StatusModel::actionMessage() const {
    std::string text;
    for (const UserText& sentence : news_)
        text += (text.empty() ? "" : " ") + english(sentence);
    return text;
}

void StatusModel::settingWritten(const std::string& setting, const std::string& value,
                                 bool accepted) {
    refused_.erase(std::remove(refused_.begin(), refused_.end(), setting), refused_.end());
    if (accepted) {
        news_ = {UserText::verbatim(capitalised(setting) + " set to " + value + ".")};
    } else {
        news_.clear();
        refused_.push_back(setting);
    }
    changed();
}

UserText StatusModel::stateText() const {
    switch (state_) {
    case StatusState::Looking:
        return UserText::verbatim("Looking for a Kestro board...");
    case StatusState::NoBoard:
        return noBoardHelp();
    case StatusState::BoardLost:
        return UserText::verbatim("Board " + latin1ToUtf8(missing_) +
                                  " stopped answering: looking for a board...");
    case StatusState::SwitchFailed:
        return UserText::verbatim("Board " + latin1ToUtf8(missing_) +
                                  " could not be opened: looking for a board...");
    case StatusState::AccessRefused:
        return UserText::verbatim(hint_);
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
    return UserText::verbatim(open);
}

std::array<UserText, 4> StatusModel::pieces() const {
    UserText news;
    for (const UserText& sentence : news_)
        news = news.empty() ? sentence
                            : KESTRO_TEXT("Status", "%1 %2").arg(std::move(news)).arg(sentence);
    // The list is only fresh while a board is open: a failed switch leaves
    // the boards of the last listing in it, gone or not.
    return {stateText(), UserText::verbatim(open() && attached_ > 0 ? boardCount(attached_) : ""),
            std::move(news),
            UserText::verbatim(
                refused_.empty() ? "" : "The board did not accept " + listed(refused_) + ".")};
}

std::string StatusModel::text() const {
    std::string line;
    for (const UserText& piece : pieces())
        if (!piece.empty())
            line += (line.empty() ? "" : " ") + english(piece);
    return line;
}

} // namespace kestro
