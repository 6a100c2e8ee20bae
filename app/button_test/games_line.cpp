#include "app/button_test/games_line.h"

#include "app/lamps/lamp_grid.h"
#include "app/language/shown_text.h"
#include "config/game_sight.h"

#include <QPainter>
#include <QStringList>

namespace kestro {

namespace {
constexpr double kFontStep = 0.92;
// Smaller than this would be hard to read: the tooltip holds it all anyway.
constexpr int kMaxFontSteps = 4;

// The first sentence, the first two, … all of them, as the line shows them.
QStringList leading(const std::vector<UserText>& each) {
    QStringList heads;
    for (auto end = each.begin(); end != each.end();)
        heads << shown(sentences({each.begin(), ++end}));
    return heads;
}
} // namespace

GamesLine::GamesLine(QWidget* parent) : QLabel(parent), base_(font()) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hide();
}

void GamesLine::showSight(const GameSight& sight) {
    const QStringList said = leading(sight.said);
    std::vector<UserText> moreSaid = sight.more;
    if (sight.hidden.any())
        moreSaid.push_back(KESTRO_TEXT(
            "kestro::GamesLine",
            "The lamps of the buttons no game sees carry a hatched lower left corner."));
    const QString more = shown(sentences(moreSaid));
    if (said == sentences_ && more == accessibleDescription() && sight.hidden.any() == marked_)
        return;
    sentences_ = said;
    marked_ = sight.hidden.any();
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

void GamesLine::setLargestFont(const QFont& font) {
    base_ = font;
    fitText();
}

void GamesLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

int GamesLine::sampleSide() const {
    return marked_ ? height() * 3 / 5 : 0;
}

void GamesLine::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!marked_)
        return;
    QPainter painter(this);
    const int side = sampleSide();
    LampLook look;
    look.hiddenFromGames = true;
    LampGrid::paintLamp(painter, LampInks(palette()), QRect(0, (height() - side) / 2, side, side),
                        look);
}

void GamesLine::fitText() {
    const int side = sampleSide();
    setIndent(side > 0 ? side + side / 3 : -1);
    const QRect room = contentsRect().adjusted(side > 0 ? indent() : 0, 0, 0, 0);
    const auto fits = [&room](const QFont& font, const QString& text) {
        return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text).height() <=
               room.height();
    };
    // All the sentences, then fewer, each in the largest font that holds them.
    for (qsizetype count = sentences_.size(); count > 0; --count) {
        const QString& text = sentences_[count - 1];
        QFont fitted = base_;
        for (int step = 0; step <= kMaxFontSteps; ++step) {
            if (fits(fitted, text) || (count == 1 && step == kMaxFontSteps)) {
                setFont(fitted);
                setText(text);
                return;
            }
            fitted.setPointSizeF(fitted.pointSizeF() * kFontStep);
        }
    }
    setText(QString());
}

} // namespace kestro
