#include "app/style/window_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QtGlobal>

namespace kestro {

namespace {

const char* const kZoomProperty = "kestroZoom";

// The zoom of the window that holds `widget`; 1 outside the window.
double zoomOf(const QWidget* widget) {
    const double zoom = widget ? widget->window()->property(kZoomProperty).toDouble() : 0;
    return zoom > 0 ? zoom : 1.0;
}

class WindowStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // At the layout's widths the styles keep so much room for a list's
    // arrow that "200 ms" no longer fits beside it; half of that room goes
    // to the text. The arrow keeps to its share of the list as the window
    // zooms, so that a list made small keeps its text.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return rect;
        const int arrow =
            QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width();
        const int given = arrow - qRound(arrow * zoomOf(widget) / 2);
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

    // A check box's box grows and shrinks with the text beside it.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_IndicatorWidth && metric != PM_IndicatorHeight)
            return size;
        return qRound(size * zoomOf(widget));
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

void setStyleZoom(QWidget& window, double zoom) {
    window.setProperty(kZoomProperty, zoom);
}

void useWindowStyle() {
    if (dynamic_cast<WindowStyle*>(QApplication::style()))
        return;
    // Over the style the desktop chose.
    QApplication::setStyle(new WindowStyle(QApplication::style()->name()));
}

} // namespace kestro
