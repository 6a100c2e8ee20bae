// A window of its own for one contact's trace, opened from its lamp or from
// a verdict of the report, kept up to date while the test goes on, with the
// part shown also written out as the sentence a screen reader hears.
#pragma once

#include "config/contact_trace.h"

#include <QDialog>
#include <QTimer>
#include <cstdint>

class QLabel;

namespace kestro {

class TraceView;

class TraceDialog final : public QDialog {
    Q_OBJECT
public:
    TraceDialog(const ButtonTest& test, QWidget* parent);

    void showContact(const TracedContact& contact);
    TraceView& view() { return *view_; }
    QString writtenText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void describe();

    const ButtonTest& test_;
    TraceView* view_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* written_ = nullptr;
    QTimer refresher_;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
};

} // namespace kestro
