// The colours a trace is drawn in, chosen for the palette: its marks stay
// apart from the level line and readable on a light theme and a dark one.
#pragma once

#include <QColor>
#include <QPalette>

namespace kestro {

struct TraceInks {
    explicit TraceInks(const QPalette& palette);
    QColor level;
    QColor text;
    QColor grid;
    QColor bounce;     // the label and edge of a bounce window
    QColor bounceFill; // its shade
    QColor frame;      // one game frame beside a short pulse
    QColor against;    // a step against the turn
};

} // namespace kestro
