// A widget that shrinks its own text to fit its place: the window's zoom
// gives it the largest font it may use, which it then fits, rather than a
// font it would overwrite at its next fit.
#pragma once

#include <QFont>

namespace kestro {

class SelfFittingText {
public:
    virtual ~SelfFittingText() = default;
    // The largest font, as the layout was built with it.
    virtual QFont largestFont() const = 0;
    virtual void setLargestFont(const QFont& font) = 0;
};

} // namespace kestro
