#include "app/style/font_fit.h"

#include <algorithm>

namespace kestro {

namespace {
// A font shrinks by what its measure asks, and by at least this much a try:
// hinting does not scale in proportion.
constexpr double kLeastStep = 0.97;
constexpr int kMaxSteps = 40;
} // namespace

QFont scaledFont(const QFont& font, double factor) {
    QFont scaled = font;
    // setPointSizeF on a font sized in pixels does nothing but warn.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

QFont shrunkToFit(QFont font, const std::function<double(const QFont&)>& excess) {
    for (int step = 0; step < kMaxSteps; ++step) {
        const double over = excess(font);
        if (over <= 1.0)
            break;
        const QFont smaller = scaledFont(font, std::min(kLeastStep, 1.0 / over));
        // One pixel is as small as a font sized in pixels goes.
        if (smaller == font)
            break;
        font = smaller;
    }
    return font;
}

QFont shrunkToFit(QFont font, const std::function<double(const QFont&)>& excess,
                  const QFont& measured) {
    const bool inPixels = font.pixelSize() > 0;
    const double size = inPixels ? font.pixelSize() : font.pointSizeF();
    const double measuredSize = inPixels ? measured.pixelSize() : measured.pointSizeF();
    if (measuredSize > 0 && (measured.pixelSize() > 0) == inPixels) {
        const double over = excess(measured) * size / measuredSize;
        if (over > 1.0)
            font = scaledFont(font, std::min(kLeastStep, 1.0 / over));
    }
    return shrunkToFit(font, excess);
}

} // namespace kestro
