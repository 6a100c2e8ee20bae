#include "app/style/screen_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace kestro {

namespace {
constexpr double kDesignDpi = 96.0;
} // namespace

QSize sizeOnScreen(const QWidget& dialog, QSize designed) {
    const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget()->window() : &dialog;
    const QScreen* screen = anchor->screen();
    const QSize scaled = designed * (dialog.logicalDpiY() / kDesignDpi);
    if (screen == nullptr)
        return scaled;
    // A window manager's frame is known once the dialog has been shown; until
    // then a title bar as the style draws one, and a border as thick, stand in.
    const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize around(std::max(frame.width(), title / 2), std::max(frame.height(), title * 3 / 2));
    return scaled.boundedTo(screen->availableGeometry().size() - around);
}

QScrollArea* scrollingArea(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Tab goes to what the area holds; the area follows the focus by itself.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}

} // namespace kestro
