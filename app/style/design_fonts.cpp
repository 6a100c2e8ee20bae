#include "app/style/design_fonts.h"

#include "app/style/self_fitting_text.h"

#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

// The toolkit draws a font at a whole number of pixels, rounding a size in
// between to the nearest: rounded up, a caption grows wider than its place,
// which the layout made only a little wider than the design's text. Rounded
// down, text keeps within its place at every zoom.
QFont zoomed(const QFont& design, double zoom, int dpi) {
    constexpr double kPointsPerInch = 72.0;
    const bool inPoints = design.pixelSize() <= 0;
    const double pixels =
        inPoints ? design.pointSizeF() * dpi / kPointsPerInch : double(design.pixelSize());
    // A hair over, so that a size that comes out whole is not rounded down.
    const int fitted = std::max(1, static_cast<int>(std::floor(pixels * zoom + 1e-6)));
    QFont font = design;
    if (inPoints)
        font.setPointSizeF(fitted * kPointsPerInch / dpi);
    else
        font.setPixelSize(fitted);
    return font;
}

} // namespace

void DesignFonts::remember() {
    for (QWidget* root : roots_) {
        QList<QWidget*> tree = root->findChildren<QWidget*>();
        tree.prepend(root);
        // Only fonts set on a widget itself: the rest inherit them. A text
        // that fits itself may be drawn smaller than its design now.
        for (QWidget* widget : tree) {
            if (const auto* fitting = dynamic_cast<const SelfFittingText*>(widget))
                fonts_.emplace_back(widget, fitting->largestFont());
            else if (widget->testAttribute(Qt::WA_SetFont))
                fonts_.emplace_back(widget, widget->font());
        }
    }
    remembered_ = true;
}

void DesignFonts::zoom(double zoom) {
    if (zoom == zoom_)
        return;
    if (!remembered_)
        remember();
    zoom_ = zoom;
    // Parents come before their children, so a child's own font is set last.
    for (const auto& [widget, design] : fonts_) {
        if (!widget)
            continue;
        const QFont font = zoom == 1.0 ? design : zoomed(design, zoom, widget->logicalDpiY());
        if (auto* fitting = dynamic_cast<SelfFittingText*>(widget.data()))
            fitting->setLargestFont(font);
        else
            widget->setFont(font);
    }
}

} // namespace kestro
