// The button test's report: the board and when the test began, the verdicts
// on its wiring, a sortable table of the 128 buttons and one of the 16
// encoders with their figures, kept up to date while it is open, and saved
// as CSV or as a PDF to share on request.
#pragma once

#include "config/button_test_report.h"
#include "config/contact_trace.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kestro {

class ButtonTest;
class PressHistogramPanel;

class TestReportDialog final : public QDialog {
    Q_OBJECT
public:
    // board names the board the test belongs to, asked at every refresh.
    TestReportDialog(const ButtonTest& test, std::function<TestedBoard()> board, QWidget* parent);

    // Fills the tables again where the test has moved on since.
    void refresh();
    // Writes the CSV to path whole, or leaves what was there; says which.
    bool saveCsv(const QString& path);
    // The same for the PDF.
    bool savePdf(const QString& path);

    QTableWidget& buttonTable() { return *buttons_; }
    QTableWidget& encoderTable() { return *encoders_; }

    // Where Save CSV… asks for the file, given the name it proposes; tests
    // answer instead.
    std::function<QString(const QString& proposed)> askFileName;
    std::function<QString(const QString& proposed)> askPdfFileName;
    // What the games line says of the board, for the PDF.
    std::function<std::vector<UserText>()> games;
    // A verdict's link to the trace of one of its contacts, followed.
    std::function<void(const TracedContact& contact)> traceAsked;
    PressHistogramPanel& pressLengths() { return *pressLengths_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showBoard();
    void fillVerdicts();
    void fillButtons();
    void fillEncoders();
    void askAndSave();
    void askAndSavePdf();
    void said(const QString& path, const std::optional<UserText>& failed);

    const ButtonTest& test_;
    std::function<TestedBoard()> board_;
    QLabel* heading_ = nullptr;
    QLabel* verdicts_ = nullptr;
    QLabel* summary_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    QLabel* saved_ = nullptr;
    QTableWidget* buttons_ = nullptr;
    QTableWidget* encoders_ = nullptr;
    PressHistogramPanel* pressLengths_ = nullptr;
    bool lengthsChosen_ = false;
    QTimer refresher_;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::uint64_t shownReports_ = ~std::uint64_t{0};
    std::string shownSerial_ = "\n"; // no serial ever holds one
};

} // namespace kestro
