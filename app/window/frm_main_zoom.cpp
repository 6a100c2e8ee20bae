// The design in twips at whatever size the window has: one zoom for every
// place, the lamps and every font, the design's proportions kept.
#include "app/lamps/lamp_grid.h"
#include "app/style/design_fonts.h"
#include "app/style/window_style.h"
#include "app/window/frm_main.h"
#include "app/window/status_line.h"

#include <QEvent>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace kestro {

namespace {

// The status line's band at the bottom of the design: its lines of text and
// a margin.
constexpr double kStatusLineHeight = 615 + 255 * (kStatusLines - 2);
constexpr double kStatusLineMargin = 120;
constexpr double kStatusBand = kStatusLineHeight + kStatusLineMargin / 2;

} // namespace

QSize frmMain::designSize(double zoom) const {
    const TwipScale scale(logicalDpiY() * zoom);
    return {scale.toPx(kClientWidthTwips), scale.toPx(kOpeningHeightTwips)};
}

double frmMain::zoomToFill(QSize size) const {
    const double pixelsPerTwip = logicalDpiY() / kTwipsPerInch;
    return std::max(kSmallestZoom, std::min(size.width() / (kClientWidthTwips * pixelsPerTwip),
                                            size.height() / (kOpeningHeightTwips * pixelsPerTwip)));
}

void frmMain::applyZoom(double zoom) {
    zoom_ = zoom;
    scale_ = TwipScale(logicalDpiY() * zoom);
    setStyleZoom(*this, zoom);
    // Before the places: a label sized in its new font measures its text once.
    fonts_->zoom(zoom);
    for (const Placement& p : placements_)
        p.widget->setGeometry(scale_.rect(p.twips));
    const QSize whole = designSize(zoom);
    const int margin = scale_.toPx(kStatusLineMargin);
    statusLine_->setContentsMargins(margin, 0, margin, margin / 2);
    // Its lines at least, as a label measures them: a small font's lines
    // round up to more than their share of the band. The text check holds
    // every message to them; one that needed more would make the controls
    // above scroll.
    const QMargins around = statusLine_->contentsMargins();
    const int lines = kStatusLines * statusLine_->fontMetrics().lineSpacing() + around.top() +
                      around.bottom() + 2 * statusLine_->margin();
    const int statusBand = std::max(scale_.toPx(kStatusBand), lines);
    statusLine_->setMinimumHeight(statusBand);
    client_->resize(whole.width(), whole.height() - statusBand);
    lampGrid_->setGeometry(QRect(QPoint(0, 0), buttonsFrame_->size()));
    lampGrid_->setScale(scale_);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The layout resizes the scroll area whenever the window's size changes,
    // while the window's own resize event does not come on every platform
    // (the offscreen one's maximised window).
    if (watched == scrollArea_ && event->type() == QEvent::Resize) {
        const double zoom = zoomToFill(size());
        // A pixel more or less of the window is no reason to lay it all out
        // again.
        if (designSize(zoom) != designSize(zoom_))
            applyZoom(zoom);
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::applyGeometry() {
    fonts_ = std::make_unique<DesignFonts>(std::initializer_list<QWidget*>{client_, statusLine_});
    scrollArea_->installEventFilter(this);
    // The design's own size where the screen has room for it, else as large
    // as the screen holds.
    const double zoom = std::min(1.0, zoomToFill(roomOnScreen()));
    applyZoom(zoom);
    const QSize whole = designSize(zoom);
    const QSize fitted = fittedToScreen(whole);
    // Shrinking stops where the text would be too small to read. Where the
    // screen is too small even for that, the window manager may shrink the
    // window further to keep its frame and the status line on screen; the
    // scroll area makes up for it.
    const QSize smallest = designSize(kSmallestZoom);
    setMinimumSize(smallest.boundedTo(fitted.height() < whole.height() ? fitted / 2 : fitted));
    resize(fitted);
}

QSize frmMain::roomOnScreen() const {
    // The frame the window manager adds is known once the window has one;
    // until then a title bar as the style draws one stands in for it.
    const QSize frame = frameGeometry().size() - size();
    return screen()->availableGeometry().size() -
           QSize(frame.width(),
                 std::max(frame.height(),
                          style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)));
}

QSize frmMain::fittedToScreen(QSize client) const {
    const QSize room = roomOnScreen();
    const int bar = scrollArea_->verticalScrollBar()->sizeHint().width();
    QSize size = client;
    // A scroll bar along one edge takes room from the other.
    if (size.height() > room.height())
        size.rwidth() += bar;
    if (size.width() > room.width())
        size.rheight() += bar;
    return size.boundedTo(room);
}

} // namespace kestro
