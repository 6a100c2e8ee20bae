#include "app/lamps/lamp_grid.h"

#include "app/lamps/lamp_grid_accessible.h"
#include "app/lamps/lamp_news.h"
#include "app/lamps/lamp_palette.h"
#include "app/style/font_fit.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <optional>

namespace kestro {

namespace {
// The widest caption's ink spans at most this share of its lamp.
constexpr double kCaptionInk = 0.75;
constexpr int kFirstThreeDigitLamp = 99; // "100"

// Where an arrow key or Home/End takes the keyboard from lamp k (possibly
// past the grid's edge); nothing for a key the grid leaves to the window.
std::optional<int> lampAfterKey(int k, int key) {
    switch (key) {
    case Qt::Key_Left:
        return k - 1;
    case Qt::Key_Right:
        return k + 1;
    case Qt::Key_Up:
        return k - kLampColumns;
    case Qt::Key_Down:
        return k + kLampColumns;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return kLamps - 1;
    default:
        return std::nullopt;
    }
}
} // namespace

LampGrid::LampGrid(QWidget* frame) : QWidget(frame), news_(new LampNews(*this)) {
    setObjectName(QStringLiteral("LampGrid"));
    // The frame's border and caption show through between the lamps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by Tab, so the keyboard can walk the lamps.
    setFocusPolicy(Qt::TabFocus);
    installLampGridAccessibility();
    frame->installEventFilter(this);
}

void LampGrid::setScale(TwipScale scale) {
    scale_ = scale;
    fitCaptionFont();
    update();
}

void LampGrid::layOut(float frameWidth, float frameHeight, float lampWidth, float lampHeight) {
    spacing_ = gridSpacing(frameWidth, frameHeight, lampWidth, lampHeight);
    for (int k = 0; k < kLamps; ++k)
        places_[static_cast<std::size_t>(k)] = lampPlace(spacing_, k, lampWidth, lampHeight);
    fitCaptionFont();
}

void LampGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaptionFont();
}

void LampGrid::fitCaptionFont() {
    // The digits' ink, not their advance, keeps an eighth of the lamp clear
    // on either side, whatever the zoom (a pixel of air is lost on a large
    // lamp), and the baseline stands as far above the lamp's bottom edge.
    // Rounded to pixels, the lamps differ by one; the narrowest counts.
    double width = std::numeric_limits<double>::max();
    double baseline = width;
    int height = std::numeric_limits<int>::max();
    for (int k = 0; k < kLamps; ++k) {
        const QRect lamp = lampRect(k);
        const QRect room = scale_.rect(captionRectTwips(k));
        width = std::min(width, lamp.width() * kCaptionInk);
        baseline =
            std::min(baseline, lamp.top() + lamp.height() * (1 + kCaptionInk) / 2 - room.top());
        height = std::min(height, room.height());
    }
    // Every three-digit caption, "100" to "128", as the widest digits differ
    // from font to font.
    const auto excess = [&](const QFont& candidate) {
        const QFontMetricsF metrics(candidate, this);
        double widest = 0;
        for (int k = kFirstThreeDigitLamp; k < kLamps; ++k)
            widest = std::max(widest, metrics.boundingRect(caption(k)).width());
        return std::max({widest / width, metrics.ascent() / baseline, metrics.height() / height});
    };
    // Before the lamps are laid out there is nothing to fit.
    captionFont_ = width > 2 ? shrunkToFit(font(), excess) : font();
    update();
}

QRectF LampGrid::lampRectTwips(int k) const {
    const LampPlace& p = place(k);
    return {p.left, p.top, p.width, p.height};
}

QRectF LampGrid::captionRectTwips(int k) const {
    const LampPlace& p = place(k);
    return {p.left, p.captionTop, p.width, kCaptionHeightTwips};
}

void LampGrid::setPressed(int k, bool pressed) {
    ++lampsPainted_;
    bool& state = pressed_[static_cast<std::size_t>(k)];
    if (state == pressed)
        return;
    state = pressed;
    update(scale_.rect(lampRectTwips(k)).united(scale_.rect(captionRectTwips(k))));
    news_->lampChanged(k, pressed);
}

void LampGrid::setMarks(int k, bool tried, bool bounced) {
    tried_[static_cast<std::size_t>(k)] = tried;
    bounced_[static_cast<std::size_t>(k)] = bounced;
    update(lampRect(k));
}

void LampGrid::setHiddenFromGames(int k, bool hidden) {
    bool& state = hiddenFromGames_[static_cast<std::size_t>(k)];
    if (state == hidden)
        return;
    state = hidden;
    update(lampRect(k));
}

void LampGrid::setNeverReachedGames(int k, bool never) {
    bool& state = neverReachedGames_[static_cast<std::size_t>(k)];
    if (state == never)
        return;
    state = never;
    update(lampRect(k));
}

void LampGrid::setCurrentLamp(int k) {
    const int next = std::clamp(k, 0, kLamps - 1);
    if (next == current_)
        return;
    update(lampRect(current_).adjusted(-3, -3, 3, 3));
    current_ = next;
    update(lampRect(current_).adjusted(-3, -3, 3, 3));
    revealCurrentLamp();
    news_->restart();
    if (hasFocus() && QAccessible::isActive())
        announceLampFocus(this, current_);
}

void LampGrid::revealCurrentLamp() {
    // The grid is taller than a small screen: the scroll area that holds it
    // follows the keyboard from lamp to lamp.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            const QRect lamp = lampRect(current_).united(scale_.rect(captionRectTwips(current_)));
            const QPoint centre = mapTo(area->widget(), lamp.center());
            area->ensureVisible(centre.x(), centre.y(), lamp.width(), lamp.height());
            return;
        }
    }
}

QColor LampGrid::lampColor(int k) const {
    return pressed(k) ? pressedLampColors(palette()).lamp : releasedLampColors(palette()).lamp;
}

QColor LampGrid::outlineColor() const {
    return lampOutlineColor(palette());
}

QColor LampGrid::captionColor(int k) const {
    return pressed(k) ? pressedLampColors(palette()).caption
                      : releasedLampColors(palette()).caption;
}

LampInks::LampInks(const QPalette& palette)
    : released(releasedLampColors(palette)), pressed(pressedLampColors(palette)),
      outline(lampOutlineColor(palette)), tried(triedMarkColor(palette)) {}

void LampGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(captionFont_);
    const LampInks inks(palette());
    for (int k = 0; k < kLamps; ++k) {
        const QRect lamp = lampRect(k);
        const QRect captionRect = scale_.rect(captionRectTwips(k));
        if (!event->rect().intersects(lamp.united(captionRect).adjusted(-3, -3, 3, 3)))
            continue;
        paintLamp(painter, inks, lamp,
                  {pressed(k), tried(k), bounced(k), hiddenFromGames(k), neverReachedGames(k)},
                  caption(k), captionRect);
        if (k == current_ && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(lamp.adjusted(-2, -2, 1, 1));
        }
    }
}

void LampGrid::paintFace(QPainter& painter, const LampInks& inks, const QRect& lamp,
                         const LampLook& look) {
    // In the device's own pixels: at a scale of 150 % the outline and a ring
    // drawn in the widget's pixels round to different device pixels, and
    // the ring shows a pixel off its outline.
    painter.save();
    const QRect face = painter.deviceTransform().mapRect(QRectF(lamp)).toRect();
    painter.setTransform(painter.deviceTransform().inverted() * painter.transform());
    painter.setPen(inks.outline);
    painter.setBrush(look.pressed ? inks.pressed.lamp : inks.released.lamp);
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    // Tried: a thick ring just inside the edge, in a colour of its own, so
    // that the face inside still shows pressed or released. Bounced: the
    // ring's foot is a zigzag, as the contact chattered.
    if (look.tried) {
        const int ring = std::max(2, face.width() / 9);
        const QRect inside = face.adjusted(1, 1, -1, -1);
        QPainterPath band;
        band.addRect(inside);
        band.addRect(inside.adjusted(ring, ring, -ring, look.bounced ? 0 : -ring));
        painter.setPen(Qt::NoPen);
        painter.setBrush(inks.tried);
        painter.drawPath(band); // odd-even fill: the band alone
    }
    painter.restore();
}

void LampGrid::paintLamp(QPainter& painter, const LampInks& inks, const QRect& lamp,
                         const LampLook& look, const QString& caption, const QRect& captionRect) {
    const LampColors& c = look.pressed ? inks.pressed : inks.released;
    paintFace(painter, inks, lamp, look);
    const int ring = std::max(2, lamp.width() / 9);
    const QRect inside = lamp.adjusted(1, 1, -1, -1);
    if (!caption.isEmpty()) {
        painter.setPen(c.caption);
        painter.drawText(captionRect, Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    if (look.hiddenFromGames) {
        // Three short strokes across the lower left corner, inside any ring
        // and thin enough to let the lamp's colour show between them.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = lamp.width() / 3.0;
        const QPointF corner(inside.left() + (look.tried ? ring : 0) + 0.5,
                             inside.bottom() - (look.tried ? ring : 0) + 0.5);
        painter.setPen(QPen(c.caption, std::max(1.0, lamp.width() / 24.0)));
        for (int i = 1; i <= 3; ++i) {
            const qreal d = side * i / 3.0;
            painter.drawLine(corner - QPointF(0, d), corner + QPointF(d, 0));
        }
        painter.restore();
    }
    if (look.neverReachedGames) {
        // A solid triangle in the upper right corner, inside any ring and
        // small enough to leave the caption legible: the hatched corner is
        // what the system says, this what was measured.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = lamp.width() / 4.0;
        const QPointF corner(inside.right() - (look.tried ? ring : 0) + 0.5,
                             inside.top() + (look.tried ? ring : 0) + 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.caption);
        painter.drawPolygon(
            QPolygonF{corner, corner - QPointF(side, 0), corner + QPointF(0, side)});
        painter.restore();
    }
    if (look.tried && look.bounced) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal foot = inside.top() + inside.height() - ring / 2.0;
        const qreal rise = lamp.height() / 8.0;
        const qreal step = inside.width() / 6.0;
        QPolygonF zigzag;
        for (int i = 0; i <= 6; ++i)
            zigzag << QPointF(inside.left() + step * i, foot - (i % 2 ? rise : 0));
        painter.setPen(QPen(inks.tried, ring, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(zigzag);
        painter.restore();
    }
}

std::optional<int> LampGrid::lampAt(const QPoint& frameAt) const {
    const QPoint at = mapFrom(parentWidget(), frameAt);
    for (int k = 0; k < kLamps; ++k)
        if (lampRect(k).united(scale_.rect(captionRectTwips(k))).contains(at))
            return k;
    return std::nullopt;
}

bool LampGrid::pointerAsksTrace(QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (const std::optional<int> k = lampAt(mouse->position().toPoint());
            k && mouse->button() == Qt::LeftButton) {
            setCurrentLamp(*k);
            emit traceAsked(*k);
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        if (const std::optional<int> k = lampAt(menu->pos())) {
            setCurrentLamp(*k);
            emit menuAsked(*k, menu->globalPos());
            return true;
        }
    }
    return false;
}

void LampGrid::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard: the lamp under it.
    emit menuAsked(current_, mapToGlobal(lampRect(current_).center()));
    event->accept();
}

bool LampGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && pointerAsksTrace(event))
        return true;
    if (watched != parentWidget() || event->type() != QEvent::ToolTip || !lampToolTip)
        return QWidget::eventFilter(watched, event);
    const QPoint at = mapFrom(parentWidget(), static_cast<QHelpEvent*>(event)->pos());
    for (int k = 0; k < kLamps; ++k) {
        const QRect lamp = lampRect(k).united(scale_.rect(captionRectTwips(k)));
        if (lamp.contains(at)) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), lampToolTip(k), this,
                               lamp);
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

void LampGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit traceAsked(current_);
        return;
    }
    const std::optional<int> next = lampAfterKey(current_, event->key());
    if (!next || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At the grid's edge the key is spent all the same, so focus stays put.
    if (*next >= 0 && *next < kLamps)
        setCurrentLamp(*next);
}

void LampGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(lampRect(current_).adjusted(-3, -3, 3, 3));
    // After the scroll area has centred the whole grid, which a small screen
    // cannot hold, the lamp under the keyboard shows; unless the keyboard
    // has moved on meanwhile, to a control the area scrolled to.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                revealCurrentLamp();
        },
        Qt::QueuedConnection);
    // The grid's own focus event, which Qt raises after this one returns,
    // names the grid; the lamp's follows it, so a reader lands on the lamp.
    news_->restart();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && QAccessible::isActive())
                announceLampFocus(this, current_);
        },
        Qt::QueuedConnection);
}

void LampGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    news_->restart();
    update(lampRect(current_).adjusted(-3, -3, 3, 3));
}

} // namespace kestro
