#include "app/style/screen_fit.h"

#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace kestro {

namespace {

constexpr double kDesignDpi = 96.0;
// Where even this is more than the screen leaves, the rest scrolls.
constexpr int kLeastLines = 3;

// Asks for the height its words take at its width, as a label that wraps
// does, and takes less where the screen has less.
class WordsArea final : public QScrollArea {
public:
    QSize sizeHint() const override {
        const QWidget* words = widget();
        const int width = viewport()->width() > 0 ? viewport()->width() : words->sizeHint().width();
        const int height =
            words->hasHeightForWidth() ? words->heightForWidth(width) : words->sizeHint().height();
        return {QScrollArea::sizeHint().width(), height + 2 * frameWidth()};
    }
    QSize minimumSizeHint() const override {
        return {QScrollArea::minimumSizeHint().width(), kLeastLines * fontMetrics().lineSpacing()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (event->oldSize().width() != event->size().width())
            updateGeometry();
    }
};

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
    auto* area = new WordsArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to what the area holds; the area follows the focus by itself.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    // The words lie on whatever holds the area, a dialog or a tab's page.
    // (setWidget has the content fill its background; it is undone here).
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

} // namespace kestro
