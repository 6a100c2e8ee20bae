/*
 * Prints a table of ReportCell rows through ReportPages, using only each cell's text. columnWidths
 * settles the widths once, rowHeight measures a row wrapped to them, and drawRow paints it and
 * advances the page cursor. tableHeight sums the same measures so a caller can keep a heading with
 * the whole table. printTable draws the rows and repeats the header after each page break. Each
 * row needs at least as many cells as there are columns, since rows are read by column index.
 */
#include "app/button_test/report_table.h"

#include "app/button_test/report_pages.h"

#include <algorithm>
#include <numeric>

namespace kestro {

namespace {

// Padding inside each cell on every side.
constexpr double kPad = 4;
// Narrower than this a column would wrap a figure.
constexpr double kNarrowest = 40;

// Takes the widest word plus both pads, in whatever font the painter holds, so the caller sets the
// font first.
double widest(QPainter& p, const QStringList& words) {
    double width = 0;
    for (const QString& word : words)
        width = std::max(width, p.fontMetrics().horizontalAdvance(word) + 2 * kPad);
    return width;
}

// Each column as wide as its widest cell, its header wrapped at word ends;
// where they are wider than the page together, the widest give way.
std::vector<double> columnWidths(ReportPages& pages, const QStringList& columns,
                                 const std::vector<std::vector<ReportCell>>& rows) {
    QPainter& p = pages.painter();
    std::vector<double> widths;
    // A header is measured in bold by its widest word, since it may wrap at spaces. "Shortest
    // press (ms)" needs only the width of "Shortest" plus padding. Cells are measured whole, so a
    // figure is not wrapped.
    for (int c = 0; c < columns.size(); ++c) {
        p.setFont(pages.bold(pages.body().pointSizeF()));
        double width = widest(p, columns[c].split(QLatin1Char(' ')));
        p.setFont(pages.body());
        for (const auto& row : rows)
            width = std::max(width, widest(p, {row[static_cast<std::size_t>(c)].text}));
        widths.push_back(width);
    }
    double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Each pass cuts the widest column by the overflow, but not below kNarrowest. Example: page
    // 500 and widths 300, 200, 100: the cut is min(100, 260) = 100, leaving 200, 200, 100 and a
    // total of 500. If the widest is already at kNarrowest, the loop stops and the table stays
    // wider than the page.
    while (total > pages.width()) {
        auto most = std::max_element(widths.begin(), widths.end());
        const double cut = std::min(total - pages.width(), *most - kNarrowest);
        if (cut <= 0)
            break;
        *most -= cut;
        total -= cut;
    }
    // What is left over widens them all alike.
    const double spare = (pages.width() - total) / static_cast<double>(widths.size());
    for (double& width : widths)
        width += std::max(0.0, spare);
    return widths;
}

// The tallest cell, wrapped to its column's width less the pads, sets the row, plus padding above
// and below.
double rowHeight(ReportPages& pages, const QStringList& cells, const QFont& font,
                 const std::vector<double>& widths) {
    double height = 0;
    for (int c = 0; c < cells.size(); ++c)
        height = std::max(
            height, pages.heightOf(cells[c], font, widths[static_cast<std::size_t>(c)] - 2 * kPad));
    return height + 2 * kPad;
}

// Each cell is filled, outlined in gray and given its text inside the pads, left to right from x
// 0. The cursor moves down only after the whole row.
void drawRow(ReportPages& pages, const QStringList& cells, const QFont& font,
             const std::vector<double>& widths, double height, const QColor& fill) {
    QPainter& p = pages.painter();
    double x = 0;
    p.setFont(font);
    for (int c = 0; c < cells.size(); ++c) {
        const double width = widths[static_cast<std::size_t>(c)];
        const QRectF box(x, pages.y(), width, height);
        p.fillRect(box, fill);
        p.setPen(QPen(QColor(170, 170, 170), 0.5));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(kPad, kPad, -kPad, -kPad), Qt::TextWordWrap | Qt::AlignLeft,
                   cells[c]);
        x += width;
    }
    pages.advance(height);
}

QStringList texts(const std::vector<ReportCell>& row) {
    QStringList cells;
    for (const ReportCell& cell : row)
        cells << cell.text;
    return cells;
}

} // namespace

// The widths are computed as printTable computes them, so the sum matches what it draws, as though
// the table fit one page.
double tableHeight(ReportPages& pages, const QStringList& columns,
                   const std::vector<std::vector<ReportCell>>& rows) {
    const std::vector<double> widths = columnWidths(pages, columns, rows);
    double height = rowHeight(pages, columns, pages.bold(pages.body().pointSizeF()), widths);
    for (const auto& row : rows)
        height += rowHeight(pages, texts(row), pages.body(), widths);
    return height;
}

void printTable(ReportPages& pages, const QStringList& columns,
                const std::vector<std::vector<ReportCell>>& rows) {
    // Widths are settled once for all pages so the columns line up after a break.
    const std::vector<double> widths = columnWidths(pages, columns, rows);
    const QFont head = pages.bold(pages.body().pointSizeF());
    const double headHeight = rowHeight(pages, columns, head, widths);
    bool headed = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = texts(rows[r]);
        const double height = rowHeight(pages, cells, pages.body(), widths);
        // A new page takes the header again before its first row.
        if (!headed || pages.keep(height)) {
            pages.keep(headHeight + height);
            drawRow(pages, columns, head, widths, headHeight, QColor(228, 228, 228));
            headed = true;
        }
        // Rows alternate shading by their index.
        drawRow(pages, cells, pages.body(), widths, height,
                r % 2 ? QColor(246, 246, 246) : QColor(Qt::white));
    }
    // A small gap after the table.
    pages.advance(kPad);
}

} // namespace kestro
