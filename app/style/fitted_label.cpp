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
    const QFont fitted =
        room <= 0 ? largest_ : shrunkToFit(largest_, [this, room](const QFont& candidate) {
            return QFontMetricsF(candidate, this).horizontalAdvance(text()) / room;
        });
    if (fitted != font())
        setFont(fitted);
}

} // namespace kestro
