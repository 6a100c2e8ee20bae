/*
 * Builds every cell of the report's button and encoder tables as text, a sort key and a tip, from
 * the figures a ButtonTest holds. buttonColumns and encoderColumns give the headers in the same
 * order as the cells that buttonCells and encoderCells return, one per column. The window's tables
 * and the printed tables both read these cells, and every word comes from TestReportDialog's
 * translation context.
 */
#include "app/button_test/report_cells.h"

#include "app/button_test/test_report_dialog.h"
#include "app/language/shown_text.h"
#include "config/button_test_report.h"
#include "config/setting_items.h"

#include <chrono>

namespace kestro {

// The words are the report's, wherever they are printed.
namespace {

// The figure is both the text and the sort key, with no tip.
ReportCell count(std::uint64_t figure) {
    return {QString::number(figure), static_cast<double>(figure), {}};
}

ReportCell length(const ButtonFigures& figures, PressLength length) {
    // With nothing measured the key is -1, like an empty cell. The text is "unknown" where presses
    // were counted and blank where there were none.
    if (figures.measured == 0)
        // The note says why, where a press was made.
        return {figures.presses > 0 ? TestReportDialog::tr("unknown") : QString(), -1, {}};
    // The key is the length in milliseconds as a double, so 12.5 ms sorts as 12.5, not by its
    // text.
    return {shown(UserText::decimal(millisecondsText(length, 1))),
            std::chrono::duration<double, std::milli>(length).count(),
            {}};
}

// Blank for an encoder that drives nothing: it takes no steps.
ReportCell steps(const EncoderFigures& encoder, std::uint32_t figure) {
    // Mode 0 gives a default cell: empty text and key -1.
    return encoder.mode > 0 ? count(figure) : ReportCell{};
}

} // namespace

QStringList buttonColumns() {
    return {TestReportDialog::tr("Button"),
            TestReportDialog::tr("Tried"),
            TestReportDialog::tr("Presses"),
            TestReportDialog::tr("Shortest press (ms)"),
            TestReportDialog::tr("Longest press (ms)"),
            TestReportDialog::tr("Bounces"),
            TestReportDialog::tr("Note")};
}

QStringList encoderColumns() {
    return {TestReportDialog::tr("Encoder"),
            TestReportDialog::tr("Buttons"),
            TestReportDialog::tr("Mode"),
            TestReportDialog::tr("Steps, first button"),
            TestReportDialog::tr("Steps, second button"),
            TestReportDialog::tr("Steps against the turn")};
}

// The cells follow buttonColumns. A button an encoder drives gets a dash in place of its bounces,
// with a tip naming encoder (b + 1) / 2; for example, B5 and B6 both name encoder 3. "Tried" keys
// 1 or 0, so an ascending sort puts untried buttons first.
std::vector<ReportCell> buttonCells(const ButtonTest& test, int b) {
    const ButtonFigures& f = test.button(b);
    std::vector<ReportCell> cells{
        {QStringLiteral("B%1").arg(b), static_cast<double>(b), {}},
        {f.tried ? TestReportDialog::tr("yes") : TestReportDialog::tr("no"),
         f.tried ? 1.0 : 0.0,
         {}},
        count(f.presses),
        length(f, f.shortest),
        length(f, f.longest)};
    // An encoder's pulses are not judged as bounces.
    if (test.drivenByEncoder(b))
        cells.push_back({QStringLiteral("\u2013"), -1,
                         TestReportDialog::tr("Encoder %1 drives B%2: its pulses are steps, "
                                              "which are not judged as bounces.")
                             .arg((b + 1) / 2)
                             .arg(b)});
    else
        cells.push_back(count(f.bounces));
    // The note keys 1 where the length is unknown and 0 otherwise, so sorting by it groups the
    // buttons that carry a note.
    const UserText why = lengthUnknownText(test, b);
    cells.push_back(
        {why.empty() ? QString() : TestReportDialog::tr("Length unknown: %1.").arg(shown(why)),
         why.empty() ? 0.0 : 1.0,
         {}});
    return cells;
}

// The number cell and the buttons cell both key n, so sorting by either gives the same order. Mode
// keys the raw figures.mode, and an empty mode text shows as "unknown".
std::vector<ReportCell> encoderCells(const ButtonTest& test, int n) {
    const EncoderFigures& figures = test.encoder(n);
    const QString mode = shown(encoderModeText(figures));
    return {{QString::number(n), static_cast<double>(n), {}},
            {QString::fromStdString(encoderButtons(n)), static_cast<double>(n), {}},
            {mode.isEmpty() ? TestReportDialog::tr("unknown") : mode,
             static_cast<double>(figures.mode),
             {}},
            steps(figures, figures.steps[0]),
            steps(figures, figures.steps[1]),
            steps(figures, figures.against)};
}

} // namespace kestro
