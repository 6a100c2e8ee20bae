#include "app/button_test/games_line.h"

#include "app/lamps/lamp_grid.h"
#include "app/language/shown_text.h"
#include "config/game_sight.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>

namespace kestro {

namespace {
// The first sentence, the first two, … all of them, as the line shows them.
QStringList leading(const std::vector<UserText>& each) {
    QStringList heads;
    for (auto end = each.begin(); end != each.end();)
        heads << shown(sentences({each.begin(), ++end}));
    return heads;
}
} // namespace

GamesLine::GamesLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
}

void GamesLine::showSight(const GameSight& sight) {
    const QStringList said = leading(sight.said);
    std::vector<UserText> moreSaid = sight.more;
    if (sight.hidden.any())
        moreSaid.push_back(KESTRO_TEXT(
            "kestro::GamesLine",
            "The lamps of the buttons no game sees carry a hatched lower left corner."));
    if (sight.neverReached.any())
        moreSaid.push_back(KESTRO_TEXT("kestro::GamesLine",
                                       "The lamps of the buttons whose presses reached no game "
                                       "carry a solid upper right corner."));
    const QString more = shown(sentences(moreSaid));
    if (said == sentences_ && more == accessibleDescription() && sight.hidden.any() == marked_ &&
        sight.neverReached.any() == measured_)
        return;
    sentences_ = said;
    marked_ = sight.hidden.any();
    measured_ = sight.neverReached.any();
    const QString line = said.isEmpty() ? QString() : said.back();
    // Rich text, so that a long explanation wraps instead of running off the
    // screen; it holds the whole line, which the band may not.
    setToolTip(line.isEmpty() ? QString()
                              : QStringLiteral("<p>%1</p><p>%2</p>")
                                    .arg(line.toHtmlEscaped(), more.trimmed().toHtmlEscaped()));
    setAccessibleName(line);
    setAccessibleDescription(more);
    // Without a board there is nothing to say, and a reader would stop on a
    // nameless label.
    setVisible(!line.isEmpty());
    fitText();
}

void GamesLine::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

void GamesLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

int GamesLine::sampleSide() const {
    return marked_ || measured_ ? fontMetrics().height() * 4 / 5 : 0;
}

void GamesLine::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!marked_ && !measured_)
        return;
    QPainter painter(this);
    const int side = sampleSide();
    LampLook look;
    look.hiddenFromGames = marked_;
    look.neverReachedGames = measured_;
    // Level with the first line.
    const int top = contentsRect().top() + (fontMetrics().height() - side) / 2;
    LampGrid::paintLamp(painter, LampInks(palette()), QRect(0, top, side, side), look);
}

void GamesLine::fitText() {
    // A margin, not an indent: a label indents its top edge too.
    const int side = sampleSide();
    setContentsMargins(side > 0 ? side + side / 3 : 0, 0, 0, 0);
    const QRect room = contentsRect();
    const auto fits = [this, &room](const QString& text) {
        return fontMetrics().boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
    };
    // All the sentences, else fewer; the first at least, which the band is
    // made for.
    qsizetype count = sentences_.size();
    while (count > 1 && !fits(sentences_[count - 1]))
        --count;
    setText(count > 0 ? sentences_[count - 1] : QString());
}

} // namespace kestro
