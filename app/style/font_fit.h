// Text that takes a smaller size where its place is too small for it, the
// same way for a font sized in points and one sized in pixels.
#pragma once

#include <QFont>
#include <functional>

namespace kestro {

// `font` at `factor` times its size; a font sized in pixels keeps one at least.
QFont scaledFont(const QFont& font, double factor);

// `font`, made smaller step by step until `excess` is 1 or less: excess says
// how many times too large a font still is for its place.
QFont shrunkToFit(QFont font, const std::function<double(const QFont&)>& excess);

// The same, with the first step taken from `measured`: a font of the same
// face and unit at another size, whose engine the window loads anyway. Text
// grows in proportion to its size, so that step lands at or near the size
// that fits, and seldom is a size loaded only to be tried.
QFont shrunkToFit(QFont font, const std::function<double(const QFont&)>& excess,
                  const QFont& measured);

} // namespace kestro
