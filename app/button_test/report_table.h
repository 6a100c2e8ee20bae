// A table of the report on paper: its columns as wide as their figures
// need, the widest cut down to fit the page, wrapped in their cells; no row
// cut across two pages, the header repeated on each.
#pragma once

#include "app/button_test/report_cells.h"

#include <QStringList>
#include <vector>

namespace kestro {

class ReportPages;

void printTable(ReportPages& pages, const QStringList& columns,
                const std::vector<std::vector<ReportCell>>& rows);
// How high the table is, header and rows, on one page.
double tableHeight(ReportPages& pages, const QStringList& columns,
                   const std::vector<std::vector<ReportCell>>& rows);

} // namespace kestro
