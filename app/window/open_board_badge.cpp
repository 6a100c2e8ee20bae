#include "app/window/open_board_badge.h"

#include <QPainter>

namespace kestro {

QFont boldOnly() {
    // Only the weight is set: family and size keep following the window's
    // font, however it is scaled.
    QFont bold;
    bold.setBold(true);
    bold.setResolveMask(QFont::WeightResolved);
    return bold;
}

OpenBoardBadge::OpenBoardBadge(QWidget* parent) : QLabel(parent) {
    setFont(boldOnly());
    hide();
}

void OpenBoardBadge::showBoard(const QString& serial) {
    if (serial == text() && isVisible() == !serial.isEmpty())
        return;
    setText(serial);
    setAccessibleName(tr("Open board: %1").arg(serial));
    setToolTip(tr("The open board, %1: the settings, Save\u2026, Load\u2026 and the self "
                  "diagnostic act on it.")
                   .arg(serial));
    setVisible(!serial.isEmpty());
}

void OpenBoardBadge::paintEvent(QPaintEvent*) {
    // The highlight pair, which every theme keeps readable, light or dark.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Rounded as little as the text needs: the room is only a short
    // serial's width.
    const qreal radius = box.height() / 6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(palette().color(QPalette::HighlightedText));
    const int inset = fontMetrics().averageCharWidth() / 2;
    const QRect room = rect().adjusted(inset, 0, -inset, 0);
    // A serial of up to 50 characters; the tooltip and the list hold it whole.
    painter.drawText(room, Qt::AlignCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

} // namespace kestro
