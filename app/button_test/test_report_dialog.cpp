/*
 * Shows a ButtonTest live in a dialog: a heading for the board; a Verdicts tab with the verdicts,
 * the tally and a PressHistogramPanel; and Buttons and Encoders tables filled from report_cells.
 * While shown, a timer calls refresh every kRefreshMs. A full refill happens only when the test's
 * revision or the board's serial changes. Verdict links pick the histogram's contact and, where
 * traceAsked is set, pass it on. The save buttons write the CSV, or the PDF from reportPdf,
 * through replaceFile to the path the asker returns, and said shows the outcome.
 */
#include "app/button_test/test_report_dialog.h"

#include "app/button_test/press_histogram.h"
#include "app/button_test/report_cells.h"
#include "app/button_test/report_pdf.h"
#include "app/language/shown_text.h"
#include "app/style/screen_fit.h"
#include "config/button_test.h"
#include "config/button_test_verdicts.h"
#include "config/file_replace.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

namespace kestro {

namespace {

// Twice a second is live enough for a table read by eye.
constexpr int kRefreshMs = 500;

// A cell that sorts by its number, not its text ("B9" before "B10"); an
// empty cell sorts first.
class FigureItem final : public QTableWidgetItem {
public:
    // The key goes in Qt::UserRole, and comparison reads only keys, so sorting never looks at the
    // text.
    void set(const QString& text, double key) {
        setText(text);
        setData(Qt::UserRole, key);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// Row and column counts are fixed here. Every cell is a FigureItem, so cell can cast. Cells are
// read-only, selection takes whole rows, and rows are the font's height plus 6.
QTableWidget* table(QWidget* parent, const QString& name, const QString& spoken, int rows,
                    const QStringList& columns) {
    auto* view = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    view->setObjectName(name);
    view->setAccessibleName(spoken);
    view->setHorizontalHeaderLabels(columns);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns.size(); ++c)
            view->setItem(r, c, new FigureItem);
    return view;
}

// The cast holds only for tables made by table, where every item is a FigureItem.
FigureItem& cell(QTableWidget* view, int row, int column) {
    return *static_cast<FigureItem*>(view->item(row, column));
}

// The row is a view row, so after sorting it is whichever contact the view now shows there.
void setRow(QTableWidget* view, int row, const std::vector<ReportCell>& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        const ReportCell& figure = cells[static_cast<std::size_t>(c)];
        cell(view, row, c).set(figure.text, figure.key);
        cell(view, row, c).setToolTip(figure.tip);
    }
}

// Refilling a sorted table moves rows under the cells being set: the sort
// is put back once all are.
class SortPaused {
public:
    // Sorting is off while the object lives and goes back to its earlier state when it leaves
    // scope.
    explicit SortPaused(QTableWidget* view) : view_(view), was_(view->isSortingEnabled()) {
        view_->setSortingEnabled(false);
    }
    ~SortPaused() { view_->setSortingEnabled(was_); }
    SortPaused(const SortPaused&) = delete;
    SortPaused& operator=(const SortPaused&) = delete;

private:
    QTableWidget* view_;
    bool was_;
};

// A link to the trace of each contact a verdict speaks of: its encoders,
// else its buttons.
QString traceLinks(const Verdict& verdict) {
    // Encoders give hrefs like E2 with the text "encoder 2", buttons hrefs like B5; buttons are
    // left out where any encoder is named. linkActivated parses these with tracedContact.
    QStringList links;
    for (const int n : verdict.encoders)
        links << QStringLiteral("<a href=\"E%1\">%2</a>")
                     .arg(n)
                     .arg(TestReportDialog::tr("encoder %1").arg(n));
    if (verdict.encoders.empty())
        for (const int b : verdict.buttons)
            links << QStringLiteral("<a href=\"B%1\">B%1</a>").arg(b);
    return links.join(QStringLiteral(", "));
}

} // namespace

TestReportDialog::TestReportDialog(const ButtonTest& test, std::function<TestedBoard()> board,
                                   QWidget* parent)
    : QDialog(parent), test_(test), board_(std::move(board)) {
    setObjectName(QStringLiteral("TestReport"));
    setWindowTitle(tr("Test Report"));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("TestBoard"));
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    verdicts_ = new QLabel(this);
    verdicts_->setObjectName(QStringLiteral("TestVerdicts"));
    verdicts_->setWordWrap(true);
    verdicts_->setTextFormat(Qt::RichText);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("TestSummary"));
    for (QLabel* label : {heading_, verdicts_, summary_})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verdicts_->setTextInteractionFlags(verdicts_->textInteractionFlags() |
                                       Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A link that does not parse does nothing. Otherwise the histogram switches first, then
    // traceAsked runs where set.
    connect(verdicts_, &QLabel::linkActivated, this, [this](const QString& link) {
        const auto contact = tracedContact(link.toStdString());
        if (!contact)
            return;
        pressLengths_->choose(*contact);
        if (traceAsked)
            traceAsked(*contact);
    });
    // Made after the connect above, but the lambda runs only on a click, by when this exists.
    pressLengths_ = new PressHistogramPanel(test, this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TestReportTabs"));
    // One row per button and per encoder, whether tried or not.
    buttons_ =
        table(tabs_, QStringLiteral("Buttons"), tr("Buttons"), kTestedButtons, buttonColumns());
    encoders_ =
        table(tabs_, QStringLiteral("Encoders"), tr("Encoders"), kEncoders, encoderColumns());
    saved_ = new QLabel(this);
    saved_->setObjectName(QStringLiteral("TestReportSaved"));
    saved_->setWordWrap(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    save_ = box->addButton(tr("Save CSV\u2026"), QDialogButtonBox::ActionRole);
    save_->setObjectName(QStringLiteral("SaveCsv"));
    save_->setAccessibleName(tr("Save CSV"));
    connect(save_, &QPushButton::clicked, this, &TestReportDialog::askAndSave);
    savePdf_ = box->addButton(tr("Save PDF\u2026"), QDialogButtonBox::ActionRole);
    savePdf_->setObjectName(QStringLiteral("SavePdf"));
    savePdf_->setAccessibleName(tr("Save PDF"));
    connect(savePdf_, &QPushButton::clicked, this, &TestReportDialog::askAndSavePdf);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Each table on a page of its own, so that the verdicts and the histogram
    // have the room a larger font needs and a table shows more than a few
    // rows; the words alone scroll where even their page is too small.
    auto* words = new QWidget(this);
    auto* column = new QVBoxLayout(words);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(verdicts_);
    column->addWidget(summary_);
    column->addStretch();
    auto* found = new QWidget(tabs_);
    auto* page = new QVBoxLayout(found);
    page->addWidget(scrollingArea(words), 1);
    page->addWidget(pressLengths_, 1);
    tabs_->addTab(found, tr("Verdicts"));
    tabs_->addTab(buttons_, tr("Buttons"));
    tabs_->addTab(encoders_, tr("Encoders"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(tabs_, 1);
    layout->addWidget(saved_);
    layout->addWidget(box);

    // The default askers open a save dialog. An empty answer means cancelled, and nothing is
    // saved.
    askFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Save Test Report"), proposed,
                                            tr("CSV files (*.csv)"));
    };
    askPdfFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Save Test Report"), proposed,
                                            tr("PDF files (*.pdf)"));
    };
    refresher_.setInterval(kRefreshMs);
    connect(&refresher_, &QTimer::timeout, this, &TestReportDialog::refresh);
    // The first fill runs before sorting is on. Every key still reads 0 then, so row r gets
    // contact r + 1, and the ascending sort on column 0 keeps that order.
    refresh();
    for (QTableWidget* view : {buttons_, encoders_}) {
        view->setSortingEnabled(true);
        view->sortByColumn(0, Qt::AscendingOrder);
        view->resizeColumnsToContents();
    }
    resize(sizeOnScreen(*this, {720, 760}));
}

// The table is refreshed at once so it is not up to half a second old, and the timer runs only
// while the dialog is shown.
void TestReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
    refresher_.start();
}

void TestReportDialog::hideEvent(QHideEvent* event) {
    refresher_.stop();
    QDialog::hideEvent(event);
}

void TestReportDialog::refresh() {
    // A board that streams unchanged reports moves their count alone: the
    // tally line follows it, the tables stay as they are.
    if (test_.reports() != shownReports_ || test_.revision() != shownRevision_) {
        shownReports_ = test_.reports();
        summary_->setText(shown(buttonTestTally(test_)));
    }
    // board_() is asked on each tick, so plugging in another board refills everything even at the
    // same revision.
    if (test_.revision() == shownRevision_ && board_().serial == shownSerial_)
        return;
    shownRevision_ = test_.revision();
    showBoard();
    fillVerdicts();
    fillButtons();
    fillEncoders();
    pressLengths_->refresh();
}

// An empty serial means no board: tabs hidden, both saves disabled, and the heading says what to
// do.
void TestReportDialog::showBoard() {
    const TestedBoard board = board_();
    shownSerial_ = board.serial;
    const bool none = board.serial.empty();
    tabs_->setVisible(!none);
    save_->setEnabled(!none);
    savePdf_->setEnabled(!none);
    if (none) {
        setWindowTitle(tr("Test Report"));
        heading_->setText(tr("Nothing to test yet: no board is open. Plug in a Kestro board, "
                             "then press its buttons and turn its encoders; what they do "
                             "shows here."));
        return;
    }
    const QString serial = QString::fromStdString(board.serial);
    const QString version = QString::fromStdString(board.version);
    const QString began = shownTime(test_.began());
    setWindowTitle(version.isEmpty()
                       ? tr("Test Report: %1, %2").arg(serial, began)
                       : tr("Test Report: %1, version %2, %3").arg(serial, version, began));
    heading_->setText(
        version.isEmpty()
            ? tr("Board %1, tested since %2.").arg(serial, began)
            : tr("Board %1, version %2, tested since %3.").arg(serial, version, began));
}

void TestReportDialog::fillVerdicts() {
    QString text;
    for (const Verdict& verdict : wiringVerdicts(test_)) {
        // The verdict is escaped because the label is rich text, and only the trace links are real
        // markup.
        text += QStringLiteral("<p>%1").arg(shown(verdict.text).toHtmlEscaped());
        if (const QString links = traceLinks(verdict); !links.isEmpty())
            text += QStringLiteral("<br>") + tr("Trace: %1").arg(links);
        text += QStringLiteral("</p>");
        // The histogram first shows the first contact a verdict speaks of.
        if (!lengthsChosen_ && (!verdict.encoders.empty() || !verdict.buttons.empty())) {
            // The histogram is chosen once, so later refreshes keep whatever it shows, a contact
            // picked by a link included.
            lengthsChosen_ = true;
            // An encoder comes before a button, as in the links.
            pressLengths_->choose(verdict.encoders.empty() ? TracedContact{verdict.buttons[0], 0}
                                                           : TracedContact{0, verdict.encoders[0]});
        }
    }
    verdicts_->setText(text);
}

// A row's first-cell key says whose row it is, so a sorted row stays with its button. Before the
// first fill the key reads 0, giving row + 1.
void TestReportDialog::fillButtons() {
    const SortPaused paused(buttons_);
    for (int row = 0; row < kTestedButtons; ++row) {
        // Rows move when sorted; the first cell says whose a row is.
        const int b = static_cast<int>(cell(buttons_, row, 0).data(Qt::UserRole).toDouble());
        setRow(buttons_, row, buttonCells(test_, b >= 1 ? b : row + 1));
    }
}

void TestReportDialog::fillEncoders() {
    const SortPaused paused(encoders_);
    for (int row = 0; row < kEncoders; ++row) {
        const int e = static_cast<int>(cell(encoders_, row, 0).data(Qt::UserRole).toDouble());
        setRow(encoders_, row, encoderCells(test_, e >= 1 ? e : row + 1));
    }
}

// The proposed name comes from the serial and today's ISO date, and an empty path means cancelled.
void TestReportDialog::askAndSave() {
    const QString path = askFileName(QString::fromStdString(testCsvFileName(
        board_().serial, QDate::currentDate().toString(Qt::ISODate).toStdString())));
    if (!path.isEmpty())
        saveCsv(path);
}

// replaceFile returns an error text on failure and nothing on success.
bool TestReportDialog::saveCsv(const QString& path) {
    // As the settings files are saved: whole or not at all, a link refused.
    const auto failed =
        replaceFile(std::filesystem::path(path.toStdU16String()),
                    buttonTestCsv(test_, board_(), std::chrono::system_clock::now()));
    said(path, failed);
    return !failed;
}

void TestReportDialog::askAndSavePdf() {
    const QString path = askPdfFileName(QString::fromStdString(testPdfFileName(
        board_().serial, QDate::currentDate().toString(Qt::ISODate).toStdString())));
    if (!path.isEmpty())
        savePdf(path);
}

// The PDF's press-lengths section uses the contact the window's histogram shows. Without a games
// callback, there are no game sentences.
bool TestReportDialog::savePdf(const QString& path) {
    ReportSubject subject{board_(), std::chrono::system_clock::now(),
                          games ? games() : std::vector<UserText>{},
                          pressLengths_->histogram().contact()};
    const QByteArray pdf = reportPdf(test_, subject);
    // The PDF bytes are copied into a std::string for replaceFile.
    const auto failed =
        replaceFile(std::filesystem::path(path.toStdU16String()),
                    std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    said(path, failed);
    return !failed;
}

// The outcome stays in the label until the next save.
void TestReportDialog::said(const QString& path, const std::optional<UserText>& failed) {
    saved_->setText(failed ? tr("Could not save %1: %2.").arg(path, shown(*failed))
                           : tr("Saved to %1.").arg(path));
}

} // namespace kestro
