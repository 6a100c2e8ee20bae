// The words and figures of the report's two tables, cell by cell: the
// window's report shows them and the PDF prints them, so both say the same.
#pragma once

#include "config/button_test.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kestro {

struct ReportCell {
    QString text;
    // What the cell sorts by: its number, not its text ("B9" before "B10");
    // an empty cell sorts first.
    double key = -1;
    QString tip;
};

QStringList buttonColumns();
QStringList encoderColumns();
// One per column, of button b (1 … 128) and of encoder n (1 … 16).
std::vector<ReportCell> buttonCells(const ButtonTest& test, int b);
std::vector<ReportCell> encoderCells(const ButtonTest& test, int n);

} // namespace kestro
