// The 128 button lamps (Shape1) and their captions (BtnLbl), painted by one
// widget that covers the buttons frame, so its coordinates are the frame's.
#pragma once

#include "app/lamps/lamp_geometry.h"
#include "app/lamps/lamp_palette.h"
#include "app/window/twips.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QPainter;

namespace kestro {

class LampNews;

// What a lamp shows: its button held or not, and the button test's marks.
struct LampLook {
    bool pressed = false;
    bool tried = false;
    bool bounced = false;
    bool hiddenFromGames = false;
    // Pressed while the test ran, and no game received any of its presses.
    bool neverReachedGames = false;
};

// The colours every lamp is painted with on one palette.
struct LampInks {
    explicit LampInks(const QPalette& palette);
    LampColors released;
    LampColors pressed;
    QColor outline;
    QColor tried;
};

class LampGrid : public QWidget {
    Q_OBJECT
public:
    explicit LampGrid(QWidget* frame);

    // Places every lamp from the frame's size and lamp 0's size, in twips.
    void layOut(float frameWidth, float frameHeight, float lampWidth, float lampHeight);
    void setScale(TwipScale scale);

    void setPressed(int k, bool pressed);
    // The button test's marks of lamp k, drawn over its colours, not instead.
    void setMarks(int k, bool tried, bool bounced);
    bool tried(int k) const { return tried_[static_cast<std::size_t>(k)]; }
    bool bounced(int k) const { return bounced_[static_cast<std::size_t>(k)]; }
    // Lamp k's button reaches no game: a mark of its own, over its colours.
    void setHiddenFromGames(int k, bool hidden);
    bool hiddenFromGames(int k) const { return hiddenFromGames_[static_cast<std::size_t>(k)]; }
    // Lamp k's button was pressed and games received none of its presses:
    // measured, so a mark apart from the one the system's word gives.
    void setNeverReachedGames(int k, bool never);
    bool neverReachedGames(int k) const { return neverReachedGames_[static_cast<std::size_t>(k)]; }
    // The lamp the arrow keys have reached, read out while the grid has focus.
    int currentLamp() const { return current_; }
    void setCurrentLamp(int k);
    bool pressed(int k) const { return pressed_[static_cast<std::size_t>(k)]; }
    QColor lampColor(int k) const;
    QColor captionColor(int k) const;
    QColor outlineColor() const;
    // The window's default font, made smaller where the desktop's is too
    // large for "128" to fit its lamp.
    const QFont& captionFont() const { return captionFont_; }
    static QString caption(int k) { return QString::number(k + 1); }
    // How many times a lamp was painted, changed or not: what a repaint costs.
    int lampsPainted() const { return lampsPainted_; }
    // A lamp's face, outline and marks, with its caption where one is given:
    // the grid's lamps and the legend's samples alike.
    static void paintLamp(QPainter& painter, const LampInks& inks, const QRect& lamp,
                          const LampLook& look, const QString& caption = {},
                          const QRect& captionRect = {});

    // What a screen reader hears of the lamp under the keyboard.
    LampNews& news() { return *news_; }

    // The lamp at a point of the frame, its caption included.
    std::optional<int> lampAt(const QPoint& frameAt) const;

    // The text of the tooltip of lamp k, asked when the pointer rests on it.
    std::function<QString(int k)> lampToolTip;

    const GridSpacing& spacing() const { return spacing_; }
    QRectF lampRectTwips(int k) const;
    float captionTopTwips(int k) const { return place(k).captionTop; }
    // The caption spans the lamp's width and keeps its own height.
    QRectF captionRectTwips(int k) const;
    // Lamp k in the grid's own pixels.
    QRect lampRect(int k) const { return scale_.rect(lampRectTwips(k)); }

signals:
    // Lamp k double-clicked, or Enter pressed on it: its trace is wanted.
    void traceAsked(int k);
    // Its menu, by the pointer's right button or the keyboard's menu key.
    void menuAsked(int k, const QPoint& global);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The frame below the grid takes the pointer's events: its tooltips are
    // the lamps'.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool pointerAsksTrace(QEvent* event);
    // The face, its outline and the ring of a tried lamp.
    static void paintFace(QPainter& painter, const LampInks& inks, const QRect& lamp,
                          const LampLook& look);
    void fitCaptionFont();
    void revealCurrentLamp();
    const LampPlace& place(int k) const { return places_[static_cast<std::size_t>(k)]; }

    TwipScale scale_;
    QFont captionFont_;
    GridSpacing spacing_;
    std::array<LampPlace, kLamps> places_{};
    std::array<bool, kLamps> pressed_{};
    std::array<bool, kLamps> tried_{};
    std::array<bool, kLamps> bounced_{};
    std::array<bool, kLamps> hiddenFromGames_{};
    std::array<bool, kLamps> neverReachedGames_{};
    int current_ = 0;
    int lampsPainted_ = 0;
    LampNews* news_;
};

} // namespace kestro
