// What the window's status line says, kept without widgets: the poll loop,
// the session and the device link tell it what happened, and the window
// shows text() whenever onChange fires.
#pragma once

#include "config/settings_table.h"
#include "config/user_text.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestro {

enum class StatusState {
    Looking,            // the first search has not ended yet
    NoBoard,            // the last search found none
    BoardOpen,          // a board is open and answers
    SettingsUnanswered, // a board is open but every settings read failed
    BoardLost,          // the open board stopped answering and none opened since
    SwitchFailed,       // the board the user picked could not be opened
    AccessRefused,      // a board is there but the system refused access to it
};

// The open board as the status line names it, in the board's 8-bit text.
struct OpenBoardFacts {
    std::string product;
    std::string serial;
    std::string version; // empty when unknown
};

class StatusModel {
public:
    // The outcome of a search that opened nothing.
    void noBoardFound();
    void accessRefused(UserText hint);
    void boardOpened(OpenBoardFacts board);
    void settingsUnanswered();
    void boardLost();
    // The board with serial (8-bit text) was picked and could not be opened.
    void switchFailed(std::string serial);
    // The user picked the board with serial (8-bit text) in the serial list:
    // while another board is open, the line offers it again when it comes
    // back. Until a pick, the first board opened is the one wanted.
    void boardPicked(std::string serial);
    // How many boards the serial list holds.
    void boardsAttached(int count);
    // The serial list as the last listing left it (8-bit text).
    void boardsListed(std::vector<std::string> serials);

    // News of what the user did last, or of what happened since: a setting
    // written, a file saved or loaded, the self diagnostic's result, another
    // board opened in place of one that went, the wanted board back. The
    // next news takes its place, and so does another board.
    void setNews(std::vector<UserText> sentences);
    // One more sentence of news after what is said already.
    void addNews(UserText sentence);
    // A refused setting stays on the line, whatever is done next, until it
    // is written after all or the controls are read back from a board: its
    // control shows what the board did not take.
    void settingWritten(Setting setting, UserText value, bool accepted);

    StatusState state() const { return state_; }
    const OpenBoardFacts& openBoard() const { return board_; }
    int attached() const { return attached_; }
    // The news in English.
    std::string actionMessage() const;
    // The whole line; the board's strings are taken as the 8-bit text they are.
    UserText line() const;
    // The line in English, in UTF-8.
    std::string text() const;
    // The line's pieces in order: what the window is doing or which board
    // is open, how many boards are attached, the news, the settings the
    // board refused; empty where the line has none. A screen reader is told
    // the pieces that change.
    std::array<UserText, 4> pieces() const;
    // What the user can do while no board can be opened: where the system
    // shows a board, and the fix for a refused one. Too long for the line,
    // which keeps to the news; empty while a board is open or being sought.
    UserText help() const;

    std::function<void()> onChange;

private:
    // Leaving a board behind forgets what was done to it; news says how the
    // board that is open now came to replace another.
    void enter(StatusState state, std::vector<UserText> news = {});
    bool open() const;
    UserText stateText() const;
    std::vector<UserText> replacementNews(const std::string& serial) const;
    void changed();

    StatusState state_ = StatusState::Looking;
    OpenBoardFacts board_;
    UserText hint_;
    std::vector<UserText> news_;
    std::vector<Setting> refused_;
    // The board the user wants open: picked last, or the first opened.
    std::string wanted_;
    // The board that went (lost, or picked and not opened) until another opens.
    std::string missing_;
    bool missingPicked_ = false;
    std::vector<std::string> listed_;
    int attached_ = 0;
};

} // namespace kestro
