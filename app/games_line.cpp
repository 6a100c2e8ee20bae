#include "games_line.h"

#include "config/game_sight.h"
#include "lamp_grid.h"
#include "shown_text.h"

#include <QPainter>
#include <QStringList>

namespace kestro {

namespace {
constexpr double kFontStep = 0.92;
// Smaller than this would be hard to read: the tooltip holds it all anyway.
constexpr int kMaxFontSteps = 4;

QStringList shownSentences(const std::vector<UserText>& sentences) {
    QStringList texts;
    for (const UserText& sentence : sentences)
        texts << shown(sentence);
    return texts;
}
} // namespace

GamesLine::GamesLine(QWidget* parent) : QLabel(parent), base_(font()) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hide();
}

void GamesLine::showSight(const GameSight& sight) {
    const QStringList said = shownSentences(sight.said);
    QString more = shownSentences(sight.more).join(QLatin1Char(' '));
    if (sight.hidden.any())
        more += QLatin1Char(' ') +
                tr("The lamps of the buttons no game sees carry a hatched lower left corner.");
    if (said == sentences_ && more == accessibleDescription() && sight.hidden.any() == marked_)
        return;
    sentences_ = said;
    marked_ = sight.hidden.any();
    const QString line = said.join(QLatin1Char(' '));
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
        const QString text = sentences_.mid(0, count).join(QLatin1Char(' '));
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
