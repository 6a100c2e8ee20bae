// The line below the self diagnostic that says what games will see of the
// open board; its tooltip tells why, and what to do about it.
#pragma once

#include "app/style/self_fitting_text.h"

#include <QFont>
#include <QLabel>
#include <QStringList>

namespace kestro {

struct GameSight;

class GamesLine final : public QLabel, public SelfFittingText {
    Q_OBJECT
public:
    explicit GamesLine(QWidget* parent);
    void showSight(const GameSight& sight);
    QFont largestFont() const override { return base_; }
    void setLargestFont(const QFont& font) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Sentences in a band of one line: the font shrinks a little where that
    // makes them fit on two, and the last ones are left to the tooltip where
    // even that is not enough.
    void fitText();
    // The side of the sample lamp that heads the line, 0 without one.
    int sampleSide() const;

    QFont base_;
    // The first sentence, the first two, … all of them.
    QStringList sentences_;
    // Some lamps carry the mark of a button no game sees: a sample of it
    // heads the line.
    bool marked_ = false;
};

} // namespace kestro
