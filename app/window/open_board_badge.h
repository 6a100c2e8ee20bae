// The open board's serial number in a filled badge beside the serial list,
// where the eye goes: the list's own text is small, and greyed while it
// holds one board. Empty and out of sight while no board is open.
#pragma once

#include <QLabel>

namespace kestro {

// A font that makes text bold and leaves the rest to the parent's.
QFont boldOnly();

class OpenBoardBadge final : public QLabel {
    Q_OBJECT
public:
    explicit OpenBoardBadge(QWidget* parent);
    // serial in UTF-8; empty while no board is open.
    void showBoard(const QString& serial);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestro
