// The pages of a printed report, filled from the top: a block that does not
// fit in what is left of a page starts the next one, which is numbered at
// its foot.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace kestro {

class ReportPages {
    Q_DECLARE_TR_FUNCTIONS(kestro::ReportPages)
public:
    // footer names the report at the foot of each page, before its number.
    ReportPages(QPagedPaintDevice& device, QString footer);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    QPainter& painter() { return painter_; }
    double width() const { return width_; }
    double y() const { return y_; }
    void advance(double height) { y_ += height; }
    // Starts a new page unless height fits below y(); true where it did.
    bool keep(double height);
    void newPage();

    QFont body() const;
    QFont bold(double points) const;
    // The height text takes in font, wrapped to width.
    double heightOf(const QString& text, const QFont& font, double width);
    // A paragraph across the page, kept whole on one.
    void paragraph(const QString& text, const QFont& font, double spaceAfter = 6);
    // A heading, kept on one page with the `next` pixels after it.
    void heading(const QString& text, double next);
    // The widget as it paints itself, height high across the page.
    void widget(QWidget& widget, double height);

private:
    void foot();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString footer_;
    double width_ = 0;
    double height_ = 0;
    double y_ = 0;
    int page_ = 1;
};

} // namespace kestro
