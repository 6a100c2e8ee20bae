/*
 * Lays out a printed report on a QPagedPaintDevice through one QPainter that lives as long as the
 * object. y_ is the cursor down the current page. paragraph, heading and widget each measure their
 * block, call keep to start a new page if the block would not fit below y_, draw at y_ and advance
 * it. newPage and the destructor both draw the foot before a page is left, so every page, the last
 * included, gets the footer and its number. All sizes are device pixels at the device's logical
 * DPI.
 */
#include "app/button_test/report_pages.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QWidget>
#include <limits>

namespace kestro {

namespace {

constexpr double kBodyPoints = 9;
constexpr double kFootPoints = 8;

} // namespace

ReportPages::ReportPages(QPagedPaintDevice& device, QString footer)
    : device_(device), painter_(&device), footer_(std::move(footer)) {
    // The paint rect is in pixels at the device's horizontal logical DPI, and width_ is what every
    // block spans.
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    width_ = paint.width();
    // The foot's line and a gap above it are kept free on every page.
    painter_.setFont(QFont(body().family(), static_cast<int>(kFootPoints)));
    // height_ is where blocks must end. The foot line sits one line below it, so with a 12 px foot
    // line height_ is the paint height minus 30 and the foot fills paint height minus 18 to minus
    // 6.
    height_ = paint.height() - 2.5 * painter_.fontMetrics().height();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::black);
}

// The last page's foot is drawn here, and ending the painter finishes the device's output.
ReportPages::~ReportPages() {
    foot();
    painter_.end();
}

QFont ReportPages::body() const {
    QFont font = QApplication::font();
    font.setPointSizeF(kBodyPoints);
    return font;
}

QFont ReportPages::bold(double points) const {
    QFont font = body();
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A block fits while y_ + height <= height_. At the top of a page it never breaks, so an oversized
// block does not start empty pages without end. For example, with height_ 900 and y_ 850, an 80 px
// block starts a new page.
bool ReportPages::keep(double height) {
    // A block taller than a page gets a page of its own and is cut at its foot.
    if (y_ + height <= height_ || y_ == 0)
        return false;
    newPage();
    return true;
}

// The foot goes first, while page_ still holds the number of the page being left.
void ReportPages::newPage() {
    foot();
    device_.newPage();
    ++page_;
    y_ = 0;
}

// save and restore keep the caller's font and pen. The footer is on the left and "Page n" on the
// right of one line.
void ReportPages::foot() {
    painter_.save();
    QFont font = body();
    font.setPointSizeF(kFootPoints);
    painter_.setFont(font);
    painter_.setPen(Qt::darkGray);
    const QRectF line(0, height_ + painter_.fontMetrics().height(), width_,
                      painter_.fontMetrics().height());
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, footer_);
    painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter, tr("Page %1").arg(page_));
    painter_.restore();
}

// The bounding height is the int maximum, so only width wraps. It leaves font set on the painter.
double ReportPages::heightOf(const QString& text, const QFont& font, double width) {
    painter_.setFont(font);
    return painter_
        .boundingRect(QRectF(0, 0, width, std::numeric_limits<int>::max()),
                      Qt::TextWordWrap | Qt::AlignLeft, text)
        .height();
}

// The block is measured before keep, so a paragraph that would not fit moves to the next page
// whole.
void ReportPages::paragraph(const QString& text, const QFont& font, double spaceAfter) {
    const double height = heightOf(text, font, width_);
    keep(height);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, y_, width_, height), Qt::TextWordWrap | Qt::AlignLeft, text);
    y_ += height + spaceAfter;
}

// Room is asked for the gap, the heading, its 4 px and next together. If that starts a page, the
// gap above is dropped, and paragraph's own keep then finds the heading fits.
void ReportPages::heading(const QString& text, double next) {
    const QFont font = bold(11);
    const double height = heightOf(text, font, width_);
    // Space above a heading, unless it heads the page.
    const double above = y_ > 0 ? 10 : 0;
    if (!keep(above + height + 4 + next))
        y_ += above;
    paragraph(text, font, 4);
}

// The widget is resized to the page width first, so it lays itself out at printed size. It is then
// rendered at y_ and framed in thin gray.
void ReportPages::widget(QWidget& widget, double height) {
    keep(height);
    widget.resize(static_cast<int>(width_), static_cast<int>(height));
    painter_.save();
    widget.render(&painter_, QPoint(0, static_cast<int>(y_)), QRegion(),
                  QWidget::DrawWindowBackground);
    painter_.restore();
    painter_.setPen(QPen(Qt::gray, 0.5));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(0, y_, width_, height));
    y_ += height;
}

} // namespace kestro
