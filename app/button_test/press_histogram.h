// How long the presses of a button or an encoder chosen in the report
// lasted: a histogram on a scale of halved octaves, with one frame of a game
// at 60 Hz and the bounce thresholds marked, and in words below it.
#pragma once

#include "config/contact_trace.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace kestro {

class PressHistogram final : public QWidget {
    Q_OBJECT
public:
    PressHistogram(const ButtonTest& test, QWidget* parent);
    void setContact(const TracedContact& contact);
    const TracedContact& contact() const { return contact_; }
    LengthCounts counts() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double xOfMs(double ms, const QRectF& plot) const;

    const ButtonTest& test_;
    TracedContact contact_{1, 0};
};

// The chooser, the histogram and its sentence, as one part of the report.
class PressHistogramPanel final : public QWidget {
    Q_OBJECT
public:
    PressHistogramPanel(const ButtonTest& test, QWidget* parent);
    void choose(const TracedContact& contact);
    void refresh();
    PressHistogram& histogram() { return *histogram_; }
    QString sentence() const;

private:
    const ButtonTest& test_;
    QComboBox* chooser_ = nullptr;
    PressHistogram* histogram_ = nullptr;
    QLabel* words_ = nullptr;
};

} // namespace kestro
