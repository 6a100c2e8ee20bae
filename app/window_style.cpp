#include "window_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QtGlobal>

namespace kestro {

namespace {

class WindowStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // At the layout's widths the styles keep so much room for a list's
    // arrow that "200 ms" no longer fits beside it; half of that room goes
    // to the text.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return rect;
        const int given =
            QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width() / 2;
        const bool leftToRight = option->direction != Qt::RightToLeft;
        if (sub == SC_ComboBoxArrow) {
            if (leftToRight)
                rect.setLeft(rect.left() + given);
            else
                rect.setRight(rect.right() - given);
        } else if (leftToRight) {
            rect.setRight(rect.right() + given);
        } else {
            rect.setLeft(rect.left() - given);
        }
        return rect;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && drawsGroupFramesFromImage())
            drawGroupFrame(*option, *painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // Fusion draws a group's frame by stretching a small image, and loading
    // that image has Qt's reader load every image plugin installed, each
    // with its libraries, while stretching it starts a pool of threads.
    // Qt 6.4 measures the title's room inside the primitive; later Qt's
    // differ, and keep Fusion's own drawing.
    bool drawsGroupFramesFromImage() const {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
#else
        return false;
#endif
    }

    // Fusion's frame as its image has it: a faint line a pixel in from the
    // top left, corners rounded, and a fainter line inside it; the image's
    // trace of a tint within (1 %) is left out.
    void drawGroupFrame(const QStyleOption& option, QPainter& painter) const {
        constexpr int kTitleGap = 3;
        const int title =
            qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height()) + kTitleGap;
        const QRectF frame = QRectF(option.rect.adjusted(0, title, 0, 0));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0, 0, 0, 7));
        painter.drawRoundedRect(frame.adjusted(2.5, 2.5, -1.5, -1.5), 1, 1);
        painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter.drawRoundedRect(frame.adjusted(1.5, 1.5, -0.5, -0.5), 1, 1);
        painter.restore();
    }
};

} // namespace

void useWindowStyle() {
    if (dynamic_cast<WindowStyle*>(QApplication::style()))
        return;
    // Over the style the desktop chose.
    QApplication::setStyle(new WindowStyle(QApplication::style()->name()));
}

} // namespace kestro
