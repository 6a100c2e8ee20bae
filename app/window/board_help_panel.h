// Over the idle lamps while no board can be opened: how the system shows a
// Kestro board, what fixes a refused one, and how to look around without
// one. Where the user looks first, and roomy enough for a command to copy.
#pragma once

#include <QWidget>

namespace kestro {

class CopyableLabel;

class BoardHelpPanel final : public QWidget {
public:
    // Its place is the room it may take: the help stands in its middle, as
    // tall as its words.
    explicit BoardHelpPanel(QWidget* parent);
    // Hidden while there is no help to give.
    void showHelp(const QString& help);
    QString help() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    CopyableLabel* words_;
};

} // namespace kestro
