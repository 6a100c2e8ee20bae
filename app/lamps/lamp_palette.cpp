#include "app/lamps/lamp_palette.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kestro {

namespace {

const QColor kPressedLamp(0xFF, 0x00, 0x00);
const QColor kPressedCaption(0x00, 0x00, 0x00);
const QColor kReleasedCaption(0x40, 0x40, 0x40);
const QColor kLampOutline(0x40, 0x40, 0x40);
// Navy on a light face, yellow on a dark one: both stand out on red too.
const QColor kTriedOnLight(0x00, 0x20, 0x80);
const QColor kTriedOnDark(0xFF, 0xFF, 0x00);

// x^2.4 for x in [0, 1]: the y in [0, 1] with y^5 = x^12, by bisection.
constexpr double powTwelveFifths(double x) {
    const double cube = x * x * x;
    const double target = cube * cube * cube * cube;
    double low = 0.0;
    double high = 1.0;
    for (int halving = 0; halving < 64; ++halving) {
        const double mid = (low + high) / 2;
        (mid * mid * mid * mid * mid < target ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The sRGB curve for each 8-bit level, worked out by the compiler: a call to
// the maths library's pow at start-up would page in 250 kB of it that
// nothing else in the window needs.
constexpr std::array<double, 256> kLinearLevels = [] {
    std::array<double, 256> levels{};
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const double srgb = static_cast<double>(level) / 255.0;
        levels[level] = srgb <= 0.04045 ? srgb / 12.92 : powTwelveFifths((srgb + 0.055) / 1.055);
    }
    return levels;
}();

// QColor's 8-bit channels are 0 to 255 by construction.
double linearChannel(int level) {
    return kLinearLevels[static_cast<std::size_t>(level)];
}

double leastContrast(const QColor& color, std::initializer_list<QColor> backgrounds) {
    double least = 21.0;
    for (const QColor& background : backgrounds)
        least = std::min(least, contrastRatio(color, background));
    return least;
}

// The first of the candidates that reaches `ratio` against every background,
// or the better of black and white.
QColor firstWithContrast(double ratio, std::initializer_list<QColor> backgrounds,
                         std::initializer_list<QColor> candidates) {
    for (const QColor& candidate : candidates)
        if (leastContrast(candidate, backgrounds) >= ratio)
            return candidate;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return leastContrast(black, backgrounds) >= leastContrast(white, backgrounds) ? black : white;
}

QColor readableOn(const QColor& background, const QColor& preferred, const QColor& themed) {
    return firstWithContrast(kReadableContrast, {background}, {preferred, themed});
}

// Halfway between the theme's text and window colours: an edge that stands
// out on either kind of theme without the weight of a text-coloured line.
QColor themedEdge(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText).toRgb();
    const QColor window = palette.color(QPalette::Window).toRgb();
    return QColor((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                  (text.blue() + window.blue()) / 2);
}

} // namespace

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.red()) + 0.7152 * linearChannel(rgb.green()) +
           0.0722 * linearChannel(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

LampColors releasedLampColors(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    return {face, readableOn(face, kReleasedCaption, palette.color(QPalette::ButtonText))};
}

LampColors pressedLampColors(const QPalette& palette) {
    // Red on any theme: the lamp's meaning does not change with the desktop.
    return {kPressedLamp,
            readableOn(kPressedLamp, kPressedCaption, palette.color(QPalette::ButtonText))};
}

QColor lampOutlineColor(const QPalette& palette) {
    return firstWithContrast(
        kBoundaryContrast, {palette.color(QPalette::Window), palette.color(QPalette::Button)},
        {kLampOutline, themedEdge(palette), palette.color(QPalette::WindowText)});
}

QColor triedMarkColor(const QPalette& palette) {
    return firstWithContrast(kBoundaryContrast, {palette.color(QPalette::Button), kPressedLamp},
                             {kTriedOnLight, kTriedOnDark});
}

QColor checkBoxOutlineColor(const QPalette& palette) {
    return firstWithContrast(kBoundaryContrast,
                             {palette.color(QPalette::Window), palette.color(QPalette::Base)},
                             {themedEdge(palette), palette.color(QPalette::WindowText)});
}

} // namespace kestro
