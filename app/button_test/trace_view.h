// The trace of one contact: its level, pressed or released, against a time
// axis in milliseconds, each edge at its report time, and over it what the
// button test made of it: bounce windows, one game frame beside a pulse too
// short for a game, an encoder's steps each way and those against the turn.
// The wheel and the keyboard zoom and pan it; a screen reader hears the part
// shown as the sentence traceText() makes.
#pragma once

#include "config/contact_trace.h"

#include <QWidget>
#include <vector>

namespace kestro {

class TraceView final : public QWidget {
    Q_OBJECT
public:
    TraceView(const ButtonTest& test, QWidget* parent);

    void setContact(const TracedContact& contact);
    const TracedContact& contact() const { return contact_; }
    // Takes the edges kept since; the part shown stays where it is.
    void refresh();

    // The part shown, in milliseconds since the oldest edge kept.
    double viewStartMs() const { return viewStart_; }
    double viewSpanMs() const { return viewSpan_; }
    void setView(double startMs, double spanMs);
    // Around the newest mark, at a scale that shows it; or the latest second.
    void showNewestMark();
    // All that is kept.
    void showAll();
    // The sentence of the part shown.
    QString spokenText() const;

    QSize sizeHint() const override;

signals:
    void viewChanged();
    void movedByKeyboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Row {
        int button;
        std::vector<ContactEdge> edges;
    };
    struct Area {
        QRectF plot;
        double top(int row) const;
        double rowHeight = 0;
    };

    Area area() const;
    double xOf(ReportTime at, const Area& a) const;
    double msOf(ReportTime at) const;
    ReportTime timeOf(double ms) const;
    void zoom(double factor, double aroundMs);
    void pan(double ms);
    double keptSpanMs() const;

    void paintAxis(QPainter& p, const Area& a) const;
    void paintRow(QPainter& p, const Area& a, int r) const;
    void paintBounces(QPainter& p, const Area& a, int r) const;
    void paintFrames(QPainter& p, const Area& a, int r) const;
    void paintSteps(QPainter& p, const Area& a, int r) const;

    const ButtonTest& test_;
    TracedContact contact_;
    std::vector<Row> rows_;
    ReportTime origin_{};
    ReportTime newest_{};
    double viewStart_ = 0;
    double viewSpan_ = 1000;
    double dragFromMs_ = 0;
    int dragFromX_ = 0;
};

} // namespace kestro
