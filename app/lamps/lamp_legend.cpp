#include "app/lamps/lamp_legend.h"

#include "app/lamps/lamp_grid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <array>

namespace kestro {

namespace {

struct Entry {
    const char* name;
    LampLook look;
    const char* word;
    const char* looks; // what the sample shows, and what it means
};

// One row per mark of the button test; the marks of a button no game sees,
// and of one whose presses reached no game, head the line that says so: a
// fourth entry would not fit the row.
constexpr std::array<Entry, 3> kEntries{{
    {"LegendHeld",
     {true, false, false},
     QT_TRANSLATE_NOOP("LampLegend", "held now"),
     QT_TRANSLATE_NOOP("LampLegend", "A red lamp: its button is held now.")},
    {"LegendTried",
     {false, true, false},
     QT_TRANSLATE_NOOP("LampLegend", "tried"),
     QT_TRANSLATE_NOOP("LampLegend",
                       "A ring inside the lamp's edge: its button was pressed since the test "
                       "began.")},
    {"LegendBounced",
     {false, true, true},
     QT_TRANSLATE_NOOP("LampLegend", "bounced"),
     QT_TRANSLATE_NOOP("LampLegend", "A zigzag along the lamp's foot: its contact bounced.")},
}};

QString translated(const char* text) {
    return QCoreApplication::translate("LampLegend", text);
}

// The word of an entry, with its sample lamp painted in the room its indent
// keeps for it.
class LegendEntry final : public QLabel {
public:
    LegendEntry(const Entry& entry, QWidget* parent)
        : QLabel(translated(entry.word), parent), look_(entry.look) {
        setObjectName(QLatin1String(entry.name));
        // Also the description a reader gives after the word: what the
        // sample shows, which it cannot see.
        setToolTip(translated(entry.looks));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        const int side = sampleSide();
        setIndent(side + side / 3);
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        const int side = sampleSide();
        LampGrid::paintLamp(painter, LampInks(palette()),
                            QRect(0, (height() - side) / 2, side, side), look_);
    }

private:
    int sampleSide() const { return height() * 4 / 5; }

    LampLook look_;
};

} // namespace

LampLegend::LampLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LampLegend"));
    setAccessibleName(QCoreApplication::translate("LampLegend", "What the lamps show"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Entry& entry : kEntries)
        row->addWidget(new LegendEntry(entry, this), 1);
}

} // namespace kestro
