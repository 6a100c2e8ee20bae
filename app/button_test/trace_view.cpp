#include "app/button_test/trace_view.h"

#include "app/button_test/trace_inks.h"
#include "app/language/shown_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kestro {

namespace {

// A bounce lasts a few milliseconds, a hand's press a few hundred, a turn
// of an encoder a second or so: each mark is first shown at its scale.
constexpr double kBounceSpanMs = 40;
constexpr double kTurnSpanMs = 900;
constexpr double kLatestSpanMs = 1500;
constexpr double kNarrowestMs = 0.5;
constexpr double kWheelStep = 0.8; // the part shown, one notch of the wheel in

} // namespace

TraceView::TraceView(const ButtonTest& test, QWidget* parent) : QWidget(parent), test_(test) {
    setObjectName(QStringLiteral("TraceView"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(320, 160);
}

QSize TraceView::sizeHint() const {
    const int line = fontMetrics().height();
    return {760, line * (5 + 7 * std::max<int>(1, static_cast<int>(rows_.size())))};
}

void TraceView::setContact(const TracedContact& contact) {
    contact_ = contact;
    refresh();
    showNewestMark();
}

void TraceView::refresh() {
    rows_.clear();
    origin_ = ReportTime::max();
    newest_ = ReportTime::min();
    for (const int b : contact_.buttons()) {
        rows_.push_back({b, test_.history().edges(b)});
        if (!rows_.back().edges.empty()) {
            origin_ = std::min(origin_, rows_.back().edges.front().at);
            newest_ = std::max(newest_, rows_.back().edges.back().at);
        }
    }
    if (origin_ == ReportTime::max())
        origin_ = newest_ = ReportTime{};
    updateGeometry();
    update();
    emit viewChanged();
}

double TraceView::msOf(ReportTime at) const {
    return std::chrono::duration<double, std::milli>(at - origin_).count();
}

ReportTime TraceView::timeOf(double ms) const {
    return origin_ + std::chrono::duration_cast<ReportClock::duration>(
                         std::chrono::duration<double, std::milli>(ms));
}

double TraceView::keptSpanMs() const {
    return msOf(newest_);
}

void TraceView::setView(double startMs, double spanMs) {
    const double widest = std::max(keptSpanMs() * 1.5, kLatestSpanMs);
    viewSpan_ = std::clamp(spanMs, kNarrowestMs, widest);
    viewStart_ = std::clamp(startMs, -viewSpan_ / 2, keptSpanMs() - viewSpan_ / 2);
    update();
    emit viewChanged();
}

void TraceView::showAll() {
    const double span = std::max(keptSpanMs(), 10.0);
    setView(-span * 0.05, span * 1.1);
}

void TraceView::showNewestMark() {
    // The newest edge the test judged, a step against the turn before any
    // other mark: on an encoder whose pulses are all too short, it is the
    // rarer fault.
    std::optional<ReportTime> against;
    std::optional<ReportTime> bounce;
    for (const Row& row : rows_)
        for (const ContactEdge& edge : row.edges) {
            std::optional<ReportTime>& newest = (edge.marks & EdgeAgainst) ? against : bounce;
            if ((edge.marks & (EdgeAgainst | EdgeQuickPress | EdgeShortPress | EdgeTooShort)) &&
                (!newest || edge.at > *newest))
                newest = edge.at;
        }
    if (against)
        setView(msOf(*against) - kTurnSpanMs / 2, kTurnSpanMs);
    else if (bounce)
        setView(msOf(*bounce) - kBounceSpanMs * 0.35, kBounceSpanMs);
    else
        setView(keptSpanMs() - kLatestSpanMs * 0.9, kLatestSpanMs);
}

QString TraceView::spokenText() const {
    return shown(traceText(test_, contact_, timeOf(viewStart_), timeOf(viewStart_ + viewSpan_)));
}

void TraceView::zoom(double factor, double aroundMs) {
    const double span =
        std::clamp(viewSpan_ * factor, kNarrowestMs, std::max(keptSpanMs() * 1.5, kLatestSpanMs));
    const double share = viewSpan_ > 0 ? (aroundMs - viewStart_) / viewSpan_ : 0.5;
    setView(aroundMs - share * span, span);
}

void TraceView::pan(double ms) {
    setView(viewStart_ + ms, viewSpan_);
}

void TraceView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const Area a = area();
    const double at =
        viewStart_ + (event->position().x() - a.plot.left()) / a.plot.width() * viewSpan_;
    // A wheel turned sideways, or with Shift, moves along the time axis.
    if (delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier)) {
        const int notches = delta.x() != 0 ? delta.x() : delta.y();
        pan(-notches / 120.0 * viewSpan_ / 10);
    } else {
        zoom(std::pow(kWheelStep, delta.y() / 120.0), at);
    }
    event->accept();
}

void TraceView::keyPressEvent(QKeyEvent* event) {
    const double middle = viewStart_ + viewSpan_ / 2;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom(0.5, middle);
        break;
    case Qt::Key_Minus:
        zoom(2.0, middle);
        break;
    case Qt::Key_Left:
        pan(-viewSpan_ / 10);
        break;
    case Qt::Key_Right:
        pan(viewSpan_ / 10);
        break;
    case Qt::Key_PageUp:
        pan(-viewSpan_);
        break;
    case Qt::Key_PageDown:
        pan(viewSpan_);
        break;
    case Qt::Key_Home:
        showAll();
        break;
    case Qt::Key_End:
        setView(keptSpanMs() - viewSpan_ * 0.9, viewSpan_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit movedByKeyboard();
}

void TraceView::mousePressEvent(QMouseEvent* event) {
    dragFromX_ = static_cast<int>(event->position().x());
    dragFromMs_ = viewStart_;
    setFocus(Qt::MouseFocusReason);
}

void TraceView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const double moved = event->position().x() - dragFromX_;
    setView(dragFromMs_ - moved / area().plot.width() * viewSpan_, viewSpan_);
}

TraceView::Area TraceView::area() const {
    const QFontMetrics metrics = fontMetrics();
    const int labels = std::max({metrics.horizontalAdvance(tr("released")),
                                 metrics.horizontalAdvance(tr("pressed")),
                                 metrics.horizontalAdvance(QStringLiteral("B128"))});
    Area a;
    const int line = metrics.height();
    a.plot = QRectF(labels + 16, 4, width() - labels - 28, height() - 8 - 2.5 * line);
    a.rowHeight = a.plot.height() / std::max<int>(1, static_cast<int>(rows_.size()));
    return a;
}

double TraceView::Area::top(int row) const {
    return plot.top() + row * rowHeight;
}

double TraceView::xOf(ReportTime at, const Area& a) const {
    return a.plot.left() + (msOf(at) - viewStart_) / viewSpan_ * a.plot.width();
}

void TraceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Area a = area();
    paintAxis(p, a);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        p.save();
        p.setClipRect(a.plot.adjusted(-1, -1, 1, 1));
        paintBounces(p, a, r);
        paintFrames(p, a, r);
        paintSteps(p, a, r);
        p.restore();
        paintRow(p, a, r);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

} // namespace kestro
