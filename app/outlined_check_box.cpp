#include "outlined_check_box.h"

#include "lamp_palette.h"

#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace kestro {

namespace {

class OutlinedCheckBoxStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(checkBoxOutlineColor(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void outlineCheckBoxes(QWidget* window) {
    // Over the style the rest of the window has, whichever the desktop chose.
    auto* style = new OutlinedCheckBoxStyle(window->style()->name());
    style->setParent(window);
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        box->setStyle(style);
}

} // namespace kestro
