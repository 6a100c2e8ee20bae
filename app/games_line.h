// The line below the self diagnostic that says what games will see of the
// open board; its tooltip tells why, and what to do about it.
#pragma once

#include <QFont>
#include <QLabel>
#include <QStringList>

namespace kestro {

struct GameSight;

class GamesLine final : public QLabel {
    Q_OBJECT
public:
    explicit GamesLine(QWidget* parent);
    void showSight(const GameSight& sight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sentences in a band of one line: the font shrinks a little where that
    // makes them fit on two, and the last ones are left to the tooltip where
    // even that is not enough.
    void fitText();

    QFont base_;
    QStringList sentences_;
};

} // namespace kestro
