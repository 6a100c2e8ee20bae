// Lamp and caption colours that stay readable on any desktop theme, judged by
// the WCAG contrast ratio.
#pragma once

#include <QColor>
#include <QPalette>

namespace kestro {

// Text needs this much contrast against its background to be read easily.
inline constexpr double kReadableContrast = 4.5;
// The edge of a control needs this much against what lies beside it for its
// shape to be seen (WCAG 1.4.11).
inline constexpr double kBoundaryContrast = 3.0;

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& color);
// WCAG 2 contrast ratio of two colours, 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

struct LampColors {
    QColor lamp;
    QColor caption;
};

// The design's colours where they can be read on the palette; otherwise the
// palette's own text colour, or black or white when even that is too faint.
LampColors releasedLampColors(const QPalette& palette);
LampColors pressedLampColors(const QPalette& palette);

// A lamp's outline, seen against the frame behind the lamps and against an
// unlit lamp's face.
QColor lampOutlineColor(const QPalette& palette);
// The ring inside a tried lamp's edge: seen against the lamp's face pressed
// and released, on a light theme and a dark one.
QColor triedMarkColor(const QPalette& palette);
// A check box's outline, against the window and the box's own face.
QColor checkBoxOutlineColor(const QPalette& palette);

} // namespace kestro
