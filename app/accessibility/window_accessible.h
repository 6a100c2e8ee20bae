// The window and its status line as a screen reader meets them: a frame with
// the window's title, a status bar that the reader's status-bar command
// finds, and what changed spoken once, politely, without moving the focus.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kestro {

// Lets the window (named "frmMain") answer as a frame and the status line
// (named "StatusLine") as a status bar, and keeps events a reader would only
// wade through off the bus; before either is made.
void installWindowAccessibility();

// Speaks news through the status line. Qt has no call to make a screen
// reader speak; a notification that appears is what Orca reads out, so the
// status bar holds an unseen notification that shows each time there is news.
// What comes within a fifth of a second is said together, once.
class Announcer final : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* statusLine);
    ~Announcer() override;

    void announce(const QString& news);
    // News that must not wait, of what the keyboard is on: said at once.
    void sayAtOnce(const QString& news);
    // While the program works on a change of boards, the reader is not told
    // where the keyboard goes; endHold() tells nothing if it stayed.
    void holdFocus();
    void endHold();
    // The program moved the keyboard, for a board came or went: the reader
    // hears the news of it first. Until the news is said, or a second has
    // passed, the move is held back; then `tellFocus` tells it, and the news
    // follows at once, over the panels the reader would walk through.
    void holdFocusUntilNews(std::function<void()> tellFocus);
    // What was spoken last; what the notification holds.
    const QString& spoken() const { return spoken_; }

private:
    void speak();
    void show(const QString& news);
    void releaseFocus();

    QWidget* statusLine_;
    QStringList pending_;
    QString spoken_;
    std::function<void()> tellFocus_;
};

// The announcer made for the status line, if any.
Announcer* announcerOf(const QWidget* statusLine);

} // namespace kestro
