// The line below the self diagnostic that says what games will see of the
// open board; its tooltip tells why, and what to do about it.
#pragma once

#include "app/style/self_fitting_text.h"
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
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // As many sentences as the band holds in the window's own type, which
    // is never made smaller for them; the rest are left to the tooltip.
    void fitText();
    // The side of the sample lamp that heads the line, 0 without one.
    int sampleSide() const;

    // The first sentence, the first two, … all of them.
    QStringList sentences_;
    // Some lamps carry the mark of a button no game sees: a sample of it
    // heads the line.
    bool marked_ = false;
    // Some carry the mark of presses that reached no game.
    bool measured_ = false;
};

} // namespace kestro
