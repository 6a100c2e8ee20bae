// How a trace is drawn: the time axis, each row's level, and the marks of
// what the button test made of its edges.
#include "app/button_test/trace_inks.h"
#include "app/button_test/trace_view.h"

#include "app/language/shown_text.h"
#include "config/button_test_report.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestro {

namespace {

// The widest part shown at which a pulse's frame is written out.
constexpr double kWordedSpanMs = 200;

// Room above a row's level for the lines of its marks: a button's two kinds
// of bounce; an encoder's steps, those against the turn, and game frames.
double labelBand(const QFontMetrics& metrics, bool encoder) {
    return (encoder ? 3.0 : 2.0) * metrics.height() + 6;
}

double lineBaseline(const QFontMetrics& metrics, double rowTop, int line) {
    return rowTop + metrics.ascent() + 2 + line * metrics.height();
}

// 1, 2 or 5 times a power of ten, at least `raw`.
double niceStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

QString msText(double ms, int decimals) {
    return TraceView::tr("%1 ms").arg(QLocale().toString(ms, 'f', decimals));
}

QString lengthText(ReportClock::duration length) {
    return TraceView::tr("%1 ms").arg(shown(UserText::decimal(traceMilliseconds(length))));
}

// A mark's label, kept inside the plot where the mark is near its edge, and
// left out where it would run into the one before it on its line.
void label(QPainter& p, const QRectF& plot, double x, double y, const QString& text,
           double& lineEnd) {
    // A mark whose place is out of sight has its label out of sight too.
    if (x < plot.left() - 1 || x > plot.right())
        return;
    const double width = p.fontMetrics().horizontalAdvance(text);
    const double left = std::clamp(x, plot.left() + 2, std::max(plot.left(), plot.right() - width));
    if (left < lineEnd + 8)
        return;
    p.drawText(QPointF(left, y), text);
    lineEnd = left + width;
}

} // namespace

void TraceView::paintAxis(QPainter& p, const Area& a) const {
    const TraceInks inks(palette());
    const double step = niceStep(viewSpan_ * 90 / std::max(1.0, a.plot.width()));
    const int decimals = step < 1 ? static_cast<int>(std::ceil(-std::log10(step))) : 0;
    const double baseline = a.plot.bottom() + p.fontMetrics().ascent() + 6;
    for (double ms = std::ceil(viewStart_ / step) * step; ms <= viewStart_ + viewSpan_;
         ms += step) {
        const double x = a.plot.left() + (ms - viewStart_) / viewSpan_ * a.plot.width();
        p.setPen(inks.grid);
        p.drawLine(QPointF(x, a.plot.top()), QPointF(x, a.plot.bottom() + 4));
        p.setPen(inks.text);
        const QString text = msText(ms, decimals);
        const double half = p.fontMetrics().horizontalAdvance(text) / 2.0;
        // A figure at the right end would be cut by the trace's edge.
        if (x + half > width() - 1)
            continue;
        p.drawText(QPointF(x - half, baseline), text);
    }
    p.setPen(inks.text);
    p.drawLine(a.plot.bottomLeft(), a.plot.bottomRight());
}

void TraceView::paintRow(QPainter& p, const Area& a, int r) const {
    const TraceInks inks(palette());
    const Row& row = rows_[static_cast<std::size_t>(r)];
    const QFontMetrics metrics = p.fontMetrics();
    const double top = a.top(r) + labelBand(metrics, contact_.encoder > 0);
    const double high = top + 4;
    const double low = a.top(r) + a.rowHeight - metrics.height() * 0.5 - 4;
    p.setPen(inks.text);
    QFont bold = p.font();
    bold.setBold(true);
    p.save();
    p.setFont(bold);
    p.drawText(QPointF(4, a.top(r) + metrics.ascent() + 2), QStringLiteral("B%1").arg(row.button));
    p.restore();
    const double right = a.plot.left() - 6;
    p.drawText(
        QPointF(right - metrics.horizontalAdvance(tr("pressed")), high + metrics.ascent() / 2.0),
        tr("pressed"));
    p.drawText(
        QPointF(right - metrics.horizontalAdvance(tr("released")), low + metrics.ascent() / 2.0),
        tr("released"));
    if (row.edges.empty())
        return;
    p.save();
    p.setClipRect(a.plot.adjusted(0, -2, 0, 2));
    // Before the oldest edge kept, the level it left.
    bool down = !row.edges.front().down();
    double x = a.plot.left() - 2;
    const double end = std::min(a.plot.right(), xOf(newest_, a) + a.plot.width());
    for (std::size_t i = 0; i <= row.edges.size(); ++i) {
        const bool last = i == row.edges.size();
        const double next = last ? end : xOf(row.edges[i].at, a);
        // Reports lost before an edge: when the level changed is unknown.
        QPen pen(inks.level, 2);
        if (!last && (row.edges[i].marks & EdgeAfterGap))
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        const double y = down ? high : low;
        p.drawLine(QPointF(x, y), QPointF(next, y));
        if (last)
            break;
        down = row.edges[i].down();
        p.drawLine(QPointF(next, high), QPointF(next, low));
        p.setBrush(inks.level);
        p.drawEllipse(QPointF(next, down ? high : low), 2.5, 2.5);
        x = next;
    }
    p.restore();
}

void TraceView::paintBounces(QPainter& p, const Area& a, int r) const {
    const TraceInks inks(palette());
    const Row& row = rows_[static_cast<std::size_t>(r)];
    const QFontMetrics metrics = p.fontMetrics();
    const double bandTop = a.top(r);
    const double low = a.top(r) + a.rowHeight - metrics.height() * 0.5 - 4;
    const auto quick = threshold(Threshold::QuickPress).time;
    const auto shortPress = threshold(Threshold::ShortPress).time;
    double lineEnd[2] = {-1e9, -1e9};
    for (std::size_t i = 1; i < row.edges.size(); ++i) {
        const ContactEdge& edge = row.edges[i];
        const bool quickPress = edge.marks & EdgeQuickPress;
        if (!quickPress && !(edge.marks & EdgeShortPress))
            continue;
        const double from = xOf(row.edges[i - 1].at, a);
        const double to = std::max(xOf(edge.at, a), from + 3);
        const double top = bandTop + labelBand(metrics, contact_.encoder > 0);
        p.fillRect(QRectF(from, top, to - from, low - top + 3), inks.bounceFill);
        p.setPen(QPen(inks.bounce, 1, Qt::DotLine));
        p.drawLine(QPointF(from, top), QPointF(from, low + 3));
        p.drawLine(QPointF(to, top), QPointF(to, low + 3));
        p.setPen(inks.bounce);
        const QString length = lengthText(edge.at - row.edges[i - 1].at);
        // A release too short on the first line, a press too short on the second.
        const QString text =
            quickPress ? tr("released %1, under %2: a bounce").arg(length, lengthText(quick))
                       : tr("pressed %1, under %2: a bounce").arg(length, lengthText(shortPress));
        const int line = quickPress ? 0 : 1;
        label(p, a.plot, from, lineBaseline(metrics, bandTop, line), text, lineEnd[line]);
    }
}

void TraceView::paintFrames(QPainter& p, const Area& a, int r) const {
    const TraceInks inks(palette());
    const Row& row = rows_[static_cast<std::size_t>(r)];
    const QFontMetrics metrics = p.fontMetrics();
    const auto frame = threshold(Threshold::GameFrame).time;
    double lineEnd = -1e9;
    for (std::size_t i = 1; i < row.edges.size(); ++i) {
        if (!(row.edges[i].marks & EdgeTooShort))
            continue;
        // The frame begins with the pulse: a game that looked just before
        // it began sees nothing at its next look.
        const ReportTime began = row.edges[i - 1].at;
        const double from = xOf(began, a);
        const double to = xOf(began + frame, a);
        const double y = a.top(r) + labelBand(metrics, contact_.encoder > 0) - 4;
        p.setPen(QPen(inks.frame, 2));
        p.drawLine(QPointF(from, y), QPointF(to, y));
        p.drawLine(QPointF(from, y - 5), QPointF(from, y + 5));
        p.drawLine(QPointF(to, y - 5), QPointF(to, y + 5));
        // At a turn's scale the brackets alone: words would cover them.
        if (viewSpan_ > kWordedSpanMs)
            continue;
        const QString text =
            tr("pulse %1; one frame at 60 Hz: %2")
                .arg(lengthText(row.edges[i].at - began),
                     tr("%1 ms").arg(shown(UserText::decimal(millisecondsText(frame, 1)))));
        // Beside the frame, after it where the words fit there, else before
        // it, else above it: pushed inside the plot they would cross it.
        const double width = metrics.horizontalAdvance(text);
        double x = to + 6;
        double baseline = y + metrics.ascent() / 2.0 - 1;
        if (x + width > a.plot.right() && from - 6 - width >= a.plot.left()) {
            x = from - 6 - width;
        } else if (x + width > a.plot.right()) {
            x = from;
            baseline = y - 7;
        }
        label(p, a.plot, x, baseline, text, lineEnd);
    }
}

void TraceView::paintSteps(QPainter& p, const Area& a, int r) const {
    if (contact_.encoder == 0)
        return;
    const TraceInks inks(palette());
    const Row& row = rows_[static_cast<std::size_t>(r)];
    const QFontMetrics metrics = p.fontMetrics();
    // The first button's steps point one way, the second's the other.
    const double way = r == 0 ? 1 : -1;
    const double y = a.top(r) + metrics.height() * 0.5 + 4;
    double lineEnd = -1e9;
    for (const ContactEdge& edge : row.edges) {
        if (!(edge.marks & EdgeStep))
            continue;
        const double x = xOf(edge.at, a);
        const bool against = edge.marks & EdgeAgainst;
        const QColor ink = against ? inks.against : inks.text;
        QPainterPath arrow;
        arrow.moveTo(x + way * 7, y);
        arrow.lineTo(x - way * 5, y - 5);
        arrow.lineTo(x - way * 5, y + 5);
        arrow.closeSubpath();
        p.fillPath(arrow, ink);
        if (!against)
            continue;
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), 10, 10);
        // Right of the ring, whose foot reaches into the line.
        label(p, a.plot, x + 12, lineBaseline(metrics, a.top(r), 1), tr("against the turn"),
              lineEnd);
    }
}

} // namespace kestro
