// The button test's report: a sortable table of the 128 buttons and one of
// the 16 encoders with their figures, kept up to date while it is open, and
// saved as CSV on request.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class QLabel;
class QTableWidget;

namespace kestro {

class ButtonTest;

class TestReportDialog final : public QDialog {
    Q_OBJECT
public:
    TestReportDialog(const ButtonTest& test, QWidget* parent);

    // Fills the tables again where the test has moved on since.
    void refresh();
    // Writes the CSV to path whole, or leaves what was there; says which.
    bool saveCsv(const QString& path);

    QTableWidget& buttonTable() { return *buttons_; }
    QTableWidget& encoderTable() { return *encoders_; }

    // Where Save CSV… asks for the file; tests answer instead.
    std::function<QString()> askFileName;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fillButtons();
    void fillEncoders();
    void askAndSave();

    const ButtonTest& test_;
    QLabel* summary_ = nullptr;
    QLabel* saved_ = nullptr;
    QTableWidget* buttons_ = nullptr;
    QTableWidget* encoders_ = nullptr;
    QTimer refresher_;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
};

} // namespace kestro
