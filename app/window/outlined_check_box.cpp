/*
 * Lets the style paint the whole check box first, then strokes a rectangle over the indicator area
 * that the style itself reports.
 */
#include "app/window/outlined_check_box.h"

#include "app/lamps/lamp_palette.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace kestro {

void OutlinedCheckBox::paintEvent(QPaintEvent* event) {
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QPainter painter(this);
    painter.setPen(checkBoxOutlineColor(palette()));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen's rectangle reaches one pixel past the right and bottom edges, so shrinking
    // by one keeps the outline on the indicator's own pixels.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

} // namespace kestro
