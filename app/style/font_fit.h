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

} // namespace kestro
