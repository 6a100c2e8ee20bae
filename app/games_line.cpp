#include "games_line.h"

#include "config/game_sight.h"
#include "shown_text.h"

#include <QStringList>

namespace kestro {

namespace {
constexpr double kFontStep = 0.92;
// Smaller than this would be hard to read: the tooltip holds it all anyway.
constexpr int kMaxFontSteps = 4;

QString joined(const std::vector<UserText>& sentences) {
    QStringList shownSentences;
    for (const UserText& sentence : sentences)
        shownSentences << shown(sentence);
    return shownSentences.join(QLatin1Char(' '));
}
} // namespace

GamesLine::GamesLine(QWidget* parent) : QLabel(parent), base_(font()) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GamesLine::showSight(const GameSight& sight) {
    const QString line = joined(sight.said);
    QString more = joined(sight.more);
    if (sight.hidden.any())
        more += QLatin1Char(' ') +
                tr("The lamps of the buttons no game sees carry a hatched lower left corner.");
    if (line == text() && more == accessibleDescription())
        return;
    setText(line);
    // Rich text, so that a long explanation wraps instead of running off the screen.
    setToolTip(
        more.isEmpty()
            ? QString()
            : QStringLiteral("<p>%1</p><p>%2</p>").arg(line.toHtmlEscaped(), more.toHtmlEscaped()));
    setAccessibleDescription(more);
    fitText();
}

void GamesLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

void GamesLine::fitText() {
    QFont fitted = base_;
    const auto fits = [this](const QFont& candidate) {
        const QRect room = contentsRect();
        return QFontMetrics(candidate)
                   .boundingRect(room, Qt::TextWordWrap | int(alignment()), text())
                   .height() <= room.height();
    };
    for (int step = 0; step < kMaxFontSteps && !text().isEmpty() && !fits(fitted); ++step)
        fitted.setPointSizeF(fitted.pointSizeF() * kFontStep);
    if (fitted != font())
        setFont(fitted);
}

} // namespace kestro
