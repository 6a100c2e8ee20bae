#include "app/style/fitted_label.h"

#include <QFontMetricsF>

namespace kestro {

namespace {
constexpr double kFontStep = 0.9;
constexpr int kMaxFontSteps = 20;
} // namespace

FittedLabel::FittedLabel(const QString& text, const QFont& largest, QWidget* parent)
    : QLabel(text, parent), largest_(largest) {
    setFont(largest_);
}

void FittedLabel::setFittedText(const QString& text) {
    setText(text);
    fit();
}

void FittedLabel::setLargestFont(const QFont& font) {
    largest_ = font;
    fit();
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void FittedLabel::fit() {
    QFont fitted = largest_;
    const double room = contentsRect().width();
    for (int tries = 0; tries < kMaxFontSteps && room > 0 &&
                        QFontMetricsF(fitted, this).horizontalAdvance(text()) > room;
         ++tries)
        fitted.setPointSizeF(fitted.pointSizeF() * kFontStep);
    if (fitted != font())
        setFont(fitted);
}

} // namespace kestro
