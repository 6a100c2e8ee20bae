#include "app/style/fitted_label.h"

#include "app/style/font_fit.h"

#include <QFontMetricsF>

namespace kestro {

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
    const double room = contentsRect().width();
    // Measured first in the parent's type at this label's weight, as the
    // window draws its bold words: the large size is loaded only if it fits.
    QFont measured = parentWidget() ? parentWidget()->font() : font();
    measured.setWeight(largest_.weight());
    measured.setItalic(largest_.italic());
    const auto excess = [this, room](const QFont& candidate) {
        return QFontMetricsF(candidate, this).horizontalAdvance(text()) / room;
    };
    const QFont fitted = room <= 0 ? largest_ : shrunkToFit(largest_, excess, measured);
    if (fitted != font())
        setFont(fitted);
}

} // namespace kestro
