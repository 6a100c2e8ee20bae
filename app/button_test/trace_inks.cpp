/*
 * Chooses the colours a trace is drawn in from a palette: level, text and grid come from it, and
 * the marks from a light or dark set. Any mark ink too faint against the base falls back to the
 * text colour.
 */
#include "app/button_test/trace_inks.h"

#include "app/lamps/lamp_palette.h"

namespace kestro {

TraceInks::TraceInks(const QPalette& palette)
    : level(palette.color(QPalette::Text)), text(palette.color(QPalette::Text)),
      grid(palette.color(QPalette::Mid)) {
    const QColor base = palette.color(QPalette::Base);
    // A base below 0.35 relative luminance counts as a dark theme.
    const bool dark = relativeLuminance(base) < 0.35;
    // Each ink checked against the base, so that the labels in it read.
    bounce = dark ? QColor(255, 183, 77) : QColor(166, 84, 0);
    bounceFill = dark ? QColor(255, 170, 40, 70) : QColor(255, 160, 0, 80);
    frame = dark ? QColor(120, 180, 255) : QColor(0, 84, 190);
    against = dark ? QColor(255, 120, 120) : QColor(190, 0, 0);
    // bounceFill is left out of this check; it is only a translucent shade.
    for (QColor* ink : {&bounce, &frame, &against})
        if (contrastRatio(*ink, base) < kReadableContrast)
            *ink = text;
    // The grid is made translucent, fainter on a light theme.
    grid.setAlpha(dark ? 110 : 90);
}

} // namespace kestro
