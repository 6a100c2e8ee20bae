/*
 * Draws a histogram of how long the presses of one chosen button or encoder lasted, from the
 * button test's recorded history, and a panel that pairs it with a chooser and a sentence of the
 * same counts. Picking an item in the chooser looks up the traced contact by the item's data,
 * hands it to the histogram, and calls refresh, which repaints and rewrites the sentence. The
 * histogram keeps no counts of its own: it reads them from the test at each paint, so a repaint
 * after new presses shows them.
 */
#include "app/button_test/press_histogram.h"

#include "app/button_test/trace_inks.h"
#include "app/language/shown_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace kestro {

namespace {

// Along the axis bin k spans [k, k + 1): below 1 ms in proportion, above
// it two units an octave.
double unitsOfMs(double ms) {
    // For example, 0.5 ms gives 0.5, 1 ms gives 1, 2 ms gives 3 and 4 ms gives 5, so each bar
    // spans half an octave above 1 ms. Negative lengths clamp to 0.
    return ms < 1 ? std::max(ms, 0.0) : 1 + 2 * std::log2(ms);
}

double thresholdMs(Threshold which) {
    return std::chrono::duration<double, std::milli>(threshold(which).time).count();
}

QString msFigure(double ms) {
    // Whole values drop the decimal: 5.0 gives "5", 2.5 gives "2.5".
    return QLocale().toString(ms, 'f', ms == std::floor(ms) ? 0 : 1);
}

} // namespace

PressHistogram::PressHistogram(const ButtonTest& test, QWidget* parent)
    : QWidget(parent), test_(test) {
    setObjectName(QStringLiteral("PressHistogram"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Nine lines of height leave room for the three threshold captions, the tick figures and the
    // title around the bars.
    setMinimumHeight(fontMetrics().height() * 9);
}

QSize PressHistogram::sizeHint() const {
    return {600, fontMetrics().height() * 10};
}

void PressHistogram::setContact(const TracedContact& contact) {
    contact_ = contact;
    update();
}

LengthCounts PressHistogram::counts() const {
    LengthCounts sum{};
    // A contact with several buttons gets one combined histogram, summed bin by bin.
    for (const int b : contact_.buttons())
        for (int k = 0; k < kLengthBins; ++k)
            sum[static_cast<std::size_t>(k)] +=
                test_.history().lengths(b)[static_cast<std::size_t>(k)];
    return sum;
}

double PressHistogram::xOfMs(double ms, const QRectF& plot) const {
    // Places a length on the same scale as the bins: unitsOfMs(ms) / kLengthBins is the share of
    // the plot's width.
    return plot.left() + unitsOfMs(ms) / kLengthBins * plot.width();
}

void PressHistogram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const TraceInks inks(palette());
    const QFontMetrics metrics = p.fontMetrics();
    const int line = metrics.height();
    const LengthCounts bins = counts();
    // At least 1, so that an empty history divides by 1 and draws flat bars instead of dividing by
    // zero.
    const std::uint32_t most =
        std::max<std::uint32_t>(1, *std::max_element(bins.begin(), bins.end()));
    const QString mostText = QLocale().toString(most);
    // The left margin fits the largest count's figure. The top leaves three lines for the
    // threshold captions, and the bottom leaves room for the tick figures and the title below
    // them.
    const QRectF plot(metrics.horizontalAdvance(mostText) + 10, 3 * line + 4,
                      width() - metrics.horizontalAdvance(mostText) - 20, height() - 5.5 * line);
    p.setPen(inks.text);
    p.drawText(QPointF(4, plot.top() + metrics.ascent()), mostText);
    p.drawText(QPointF(4, plot.bottom()), QStringLiteral("0"));
    const QColor bar = palette().color(QPalette::Highlight);
    for (int k = 0; k < kLengthBins; ++k) {
        // Bars are scaled to the fullest bin, which reaches the plot's top.
        const double share = double(bins[static_cast<std::size_t>(k)]) / most;
        const double left = plot.left() + double(k) / kLengthBins * plot.width();
        const double w = plot.width() / kLengthBins;
        p.fillRect(
            QRectF(left + 1, plot.bottom() - share * plot.height(), w - 2, share * plot.height()),
            bar);
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    const double baseline = plot.bottom() + metrics.ascent() + 4;
    for (const double ms : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0}) {
        const double x = xOfMs(ms, plot);
        p.setPen(inks.grid);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom() + 3));
        p.setPen(inks.text);
        const QString text = msFigure(ms);
        p.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, baseline), text);
    }
    const QString title = tr("Length of each press (ms, each bar half an octave)");
    p.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(title) / 2.0, baseline + line),
               title);
    // The thresholds, one line each above the bars: close together on this
    // scale, their words would run into each other on one.
    const std::array<std::pair<double, QString>, 3> marks{{
        {thresholdMs(Threshold::ShortPress), tr("a press shorter than %1 ms is a bounce")},
        {thresholdMs(Threshold::QuickPress), tr("a press within %1 ms of a release is a bounce")},
        {thresholdMs(Threshold::GameFrame), tr("one frame at 60 Hz: %1 ms")},
    }};
    // The third mark, the game frame, is drawn solid in its own ink; the two bounce thresholds are
    // dashed. Each caption sits one line lower than the one before.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double x = xOfMs(marks[i].first, plot);
        const QColor ink = i == 2 ? inks.frame : inks.bounce;
        p.setPen(QPen(ink, 2, i == 2 ? Qt::SolidLine : Qt::DashLine));
        const double top = 4 + double(i) * line;
        p.drawLine(QPointF(x, top + 2), QPointF(x, plot.bottom()));
        p.setPen(ink);
        p.drawText(QPointF(x + 4, top + metrics.ascent()),
                   marks[i].second.arg(msFigure(marks[i].first)));
    }
}

PressHistogramPanel::PressHistogramPanel(const ButtonTest& test, QWidget* parent)
    : QWidget(parent), test_(test) {
    setObjectName(QStringLiteral("PressLengths"));
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("PressLengthsOf"));
    // Each item's data is the contact's name ("B3", "E2"), which the chooser's handler and
    // choose() use to find it.
    for (int b = 1; b <= kTestedButtons; ++b)
        chooser_->addItem(QStringLiteral("B%1").arg(b), QStringLiteral("B%1").arg(b));
    for (int n = 1; n <= kEncoders; ++n)
        chooser_->addItem(tr("Encoder %1").arg(n), QStringLiteral("E%1").arg(n));
    auto* caption = new QLabel(tr("Press lengths of"), this);
    caption->setBuddy(chooser_);
    histogram_ = new PressHistogram(test, this);
    words_ = new QLabel(this);
    words_->setObjectName(QStringLiteral("PressLengthsText"));
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(chooser_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(histogram_, 1);
    layout->addWidget(words_);
    // When no traced contact matches the data, the histogram keeps its previous contact, but the
    // sentence is still rebuilt.
    connect(chooser_, &QComboBox::currentIndexChanged, this, [this] {
        if (const auto contact = tracedContact(chooser_->currentData().toString().toStdString()))
            histogram_->setContact(*contact);
        refresh();
    });
}

void PressHistogramPanel::choose(const TracedContact& contact) {
    // A name with no matching item gives findData -1, which leaves the list with nothing chosen.
    chooser_->setCurrentIndex(chooser_->findData(QString::fromStdString(contact.name())));
}

QString PressHistogramPanel::sentence() const {
    const LengthCounts bins = histogram_->counts();
    // The total is summed in 64 bits, then clamped to the largest int for the plural form of %n.
    std::uint64_t all = 0;
    for (const std::uint32_t count : bins)
        all += count;
    const TracedContact& c = histogram_->contact();
    ShortCounts shorter;
    for (const int b : c.buttons()) {
        shorter.underShortPress += test_.history().shortCounts(b).underShortPress;
        shorter.underGameFrame += test_.history().shortCounts(b).underGameFrame;
    }
    const QString name =
        c.encoder > 0 ? tr("Encoder %1").arg(c.encoder) : QStringLiteral("B%1").arg(c.button);
    return tr("%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at "
              "60 Hz.",
              nullptr, static_cast<int>(std::min<std::uint64_t>(all, 0x7FFFFFFF)))
        .arg(name)
        .arg(shorter.underShortPress)
        .arg(msFigure(thresholdMs(Threshold::ShortPress)))
        .arg(shorter.underGameFrame);
}

void PressHistogramPanel::refresh() {
    histogram_->update();
    const QString text = sentence();
    words_->setText(text);
    // The graph is only painted, so a reader gets its counts as the same sentence the label shows.
    histogram_->setAccessibleName(tr("Press lengths"));
    histogram_->setAccessibleDescription(text);
}

} // namespace kestro
