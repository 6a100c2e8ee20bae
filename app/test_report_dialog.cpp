#include "test_report_dialog.h"

#include "config/button_test.h"
#include "config/button_test_report.h"
#include "config/file_replace.h"
#include "config/setting_items.h"
#include "shown_text.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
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
    void set(const QString& text, double key) {
        setText(text);
        setData(Qt::UserRole, key);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QTableWidget* table(QWidget* parent, const QString& name, int rows, const QStringList& columns) {
    auto* view = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    view->setObjectName(name);
    view->setAccessibleName(name);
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

FigureItem& cell(QTableWidget* view, int row, int column) {
    return *static_cast<FigureItem*>(view->item(row, column));
}

void setCount(FigureItem& item, std::uint64_t count) {
    item.set(QString::number(count), static_cast<double>(count));
}

void setLength(FigureItem& item, const ButtonFigures& figures, PressLength length) {
    if (figures.measured == 0) {
        item.set(QString(), -1);
        return;
    }
    item.set(QString::fromStdString(millisecondsText(length, 1)),
             std::chrono::duration<double, std::milli>(length).count());
}

// Refilling a sorted table moves rows under the cells being set: the sort
// is put back once all are.
class SortPaused {
public:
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

} // namespace

TestReportDialog::TestReportDialog(const ButtonTest& test, QWidget* parent)
    : QDialog(parent), test_(test) {
    setObjectName(QStringLiteral("TestReport"));
    setWindowTitle(QStringLiteral("Test report"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("TestSummary"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    buttons_ = table(this, QStringLiteral("Buttons"), kTestedButtons,
                     {QStringLiteral("Button"), QStringLiteral("Tried"), QStringLiteral("Presses"),
                      QStringLiteral("Shortest (ms)"), QStringLiteral("Longest (ms)"),
                      QStringLiteral("Bounces")});
    encoders_ =
        table(this, QStringLiteral("Encoders"), kEncoders,
              {QStringLiteral("Encoder"), QStringLiteral("Buttons"), QStringLiteral("Mode"),
               QStringLiteral("Steps, first button"), QStringLiteral("Steps, second button")});
    saved_ = new QLabel(this);
    saved_->setObjectName(QStringLiteral("TestReportSaved"));
    saved_->setWordWrap(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save =
        box->addButton(QStringLiteral("Save CSV\u2026"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SaveCsv"));
    save->setAccessibleName(QStringLiteral("Save CSV"));
    connect(save, &QPushButton::clicked, this, &TestReportDialog::askAndSave);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(new QLabel(QStringLiteral("Buttons"), this));
    layout->addWidget(buttons_, 3);
    layout->addWidget(new QLabel(QStringLiteral("Encoders"), this));
    layout->addWidget(encoders_, 2);
    layout->addWidget(saved_);
    layout->addWidget(box);

    askFileName = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save test report"),
                                            QStringLiteral("button-test.csv"),
                                            QStringLiteral("CSV files (*.csv)"));
    };
    refresher_.setInterval(kRefreshMs);
    connect(&refresher_, &QTimer::timeout, this, &TestReportDialog::refresh);
    refresh();
    for (QTableWidget* view : {buttons_, encoders_}) {
        view->setSortingEnabled(true);
        view->sortByColumn(0, Qt::AscendingOrder);
        view->resizeColumnsToContents();
    }
    resize(640, 720);
}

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
    if (test_.revision() == shownRevision_)
        return;
    shownRevision_ = test_.revision();
    summary_->setText(QString::fromStdString(buttonTestTally(test_)));
    fillButtons();
    fillEncoders();
}

void TestReportDialog::fillButtons() {
    const SortPaused paused(buttons_);
    for (int row = 0; row < kTestedButtons; ++row) {
        // Rows move when sorted; the first cell says whose a row is.
        const int b = static_cast<int>(cell(buttons_, row, 0).data(Qt::UserRole).toDouble());
        const int button = b >= 1 ? b : row + 1;
        const ButtonFigures& f = test_.button(button);
        cell(buttons_, row, 0).set(QStringLiteral("B%1").arg(button), button);
        cell(buttons_, row, 1)
            .set(f.tried ? QStringLiteral("yes") : QStringLiteral("no"), f.tried ? 1 : 0);
        setCount(cell(buttons_, row, 2), f.presses);
        setLength(cell(buttons_, row, 3), f, f.shortest);
        setLength(cell(buttons_, row, 4), f, f.longest);
        // An encoder's pulses are not judged as bounces.
        if (test_.drivenByEncoder(button))
            cell(buttons_, row, 5).set(QStringLiteral("encoder"), -1);
        else
            setCount(cell(buttons_, row, 5), f.bounces);
    }
}

void TestReportDialog::fillEncoders() {
    const SortPaused paused(encoders_);
    for (int row = 0; row < kEncoders; ++row) {
        const int e = static_cast<int>(cell(encoders_, row, 0).data(Qt::UserRole).toDouble());
        const int n = e >= 1 ? e : row + 1;
        const EncoderFigures& figures = test_.encoder(n);
        cell(encoders_, row, 0).set(QString::number(n), n);
        cell(encoders_, row, 1).set(QString::fromStdString(encoderButtons(n)), n);
        const QString mode = QString::fromStdString(encoderModeText(figures));
        cell(encoders_, row, 2)
            .set(mode.isEmpty() ? QStringLiteral("unknown") : mode, figures.mode);
        setCount(cell(encoders_, row, 3), figures.steps[0]);
        setCount(cell(encoders_, row, 4), figures.steps[1]);
    }
}

void TestReportDialog::askAndSave() {
    const QString path = askFileName();
    if (!path.isEmpty())
        saveCsv(path);
}

bool TestReportDialog::saveCsv(const QString& path) {
    // As the settings files are saved: whole or not at all, a link refused.
    const auto failed =
        replaceFile(std::filesystem::path(path.toStdU16String()), buttonTestCsv(test_));
    saved_->setText(failed ? QStringLiteral("Could not save %1: %2.").arg(path, shown(*failed))
                           : QStringLiteral("Saved to %1.").arg(path));
    return !failed;
}

} // namespace kestro
