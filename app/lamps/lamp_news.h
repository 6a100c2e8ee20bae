// What a screen reader hears of the lamp under the keyboard while the grid
// has focus: every press and release of its button, at most once per
// quarter second, with what came in between summed up ("pressed and
// released, 80 ms"), and nothing of a lamp the keyboard has left.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace kestro {

class LampGrid;

// What happened to one lamp's button between two pieces of news.
struct LampEdges {
    int presses = 0;
    int releases = 0;
    bool heldBefore = false;
    bool heldNow = false;
    // The length of the latest press, when the board's reports measured it.
    std::optional<std::chrono::milliseconds> length;
};

// The news of those edges, in the user's language; empty for none.
QString lampNewsText(const LampEdges& edges);

class LampNews final : public QObject {
public:
    explicit LampNews(LampGrid& grid);

    // Lamp k lit or went out; its button's press lasted `length`.
    void lampChanged(int k, bool pressed);
    void pressMeasured(int k, std::chrono::milliseconds length);
    // The keyboard came to the lamp under it, or left the grid: what the
    // lamp it left did is no news any more.
    void restart();

    // Speaks the news, where the window's announcements are heard.
    std::function<void(const QString&)> say;

private:
    void tell();

    LampGrid& grid_;
    QTimer pace_;
    LampEdges edges_;
};

} // namespace kestro
