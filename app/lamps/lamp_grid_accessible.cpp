/*
 * Exposes the lamp grid to assistive technology. A factory, installed once, gives each LampGrid a
 * grouping interface, and that interface hands out one small interface per lamp, registered on
 * first request and found again by its id. A lamp's interface keeps only a guarded pointer to the
 * grid and an index, and reads its name, description, bounds and state from the grid on every
 * query. An activation observer keeps a flag saying whether assistive technology listens. Free
 * functions build a lamp's description and post pressed-state and focus events with the lamp's
 * index as the child.
 */
#include "app/lamps/lamp_grid_accessible.h"

#include "app/lamps/lamp_grid.h"

#include <QCoreApplication>
#include <QPointer>

namespace kestro {

namespace {

// One lamp: a button that the board, not the user, holds pressed. A check
// box's "checked" would be taken for the button test's "tried": what a
// reader says of a press is the grid's news, and the lamp's description.
class LampAccessible final : public QAccessibleInterface {
public:
    LampAccessible(LampGrid* grid, int k) : grid_(grid), k_(k) {}

    // The QPointer turns null once the grid is destroyed, so a reader that still holds a lamp's
    // interface gets empty answers; the methods below check it before they use the grid.
    bool isValid() const override { return !grid_.isNull(); }
    // A lamp has no QObject: it is only an index into the grid.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    // The parent is the grid's interface, which lampGridFactory builds.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    // A lamp is a leaf: it has no children.
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("LampGrid", "Button %1").arg(k_ + 1);
        if (t == QAccessible::Description && grid_)
            return lampDescription(*grid_, k_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The grid's pixel rectangle for the lamp, moved to screen coordinates by mapping its top-left
    // corner; the size stays the same.
    QRect rect() const override {
        if (!grid_)
            return {};
        const QRect local = grid_->lampRect(k_);
        return {grid_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!grid_)
            return s;
        s.readOnly = true;
        s.pressed = grid_->pressed(k_);
        s.focusable = true;
        // Only the current lamp counts as focused, and only while the grid has focus, as
        // focusChild also requires.
        s.focused = grid_->hasFocus() && grid_->currentLamp() == k_;
        s.invisible = !grid_->isVisible();
        return s;
    }

private:
    QPointer<LampGrid> grid_;
    int k_;
};

// Whether assistive technology listens, kept as the platform reports changes,
// so the poll tick asks a flag rather than the platform for each lamp.
class Listening final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { active_ = active; }
    bool active_ = false;
};
// Installed as an observer by installLampGridAccessibility.
Listening listening;

// For any other object it returns null, so Qt goes on to its other factories.
QAccessibleInterface* lampGridFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<LampGrid*>(object))
        return new LampGridAccessible(grid);
    return nullptr;
}

} // namespace

LampGridAccessible::LampGridAccessible(LampGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Grouping) {}

// Unregisters every lamp interface this grid made; an id still at 0 was never registered.
LampGridAccessible::~LampGridAccessible() {
    for (QAccessible::Id id : lampIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

LampGrid* LampGridAccessible::grid() const {
    return static_cast<LampGrid*>(widget());
}

int LampGridAccessible::childCount() const {
    return kLamps;
}

QAccessibleInterface* LampGridAccessible::child(int index) const {
    if (index < 0 || index >= kLamps)
        return nullptr;
    // lampIds_ is mutable, so this const method can register a lamp lazily: the first child(5)
    // registers it and stores the id, and later calls return that same interface.
    QAccessible::Id& id = lampIds_[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new LampAccessible(grid(), index));
    return QAccessible::accessibleInterface(id);
}

int LampGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Skips lamps that have no id yet, so a lookup creates no new interfaces; comparing pointers
    // works because each registered id always yields the same interface.
    for (int k = 0; k < kLamps; ++k)
        if (lampIds_[static_cast<std::size_t>(k)] != 0 && this->child(k) == child)
            return k;
    return -1;
}

QAccessibleInterface* LampGridAccessible::childAt(int x, int y) const {
    // Hit-tests only the lamp rectangles, not their captions.
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int k = 0; k < kLamps; ++k)
        if (grid()->lampRect(k).contains(local))
            return child(k);
    return nullptr;
}

QAccessibleInterface* LampGridAccessible::focusChild() const {
    return grid()->hasFocus() ? child(grid()->currentLamp()) : nullptr;
}

void installLampGridAccessibility() {
    // A static local runs this block only once; the flag is seeded here because the observer
    // reports only later changes.
    static const bool installed = [] {
        QAccessible::installFactory(lampGridFactory);
        QAccessible::installActivationObserver(&listening);
        listening.active_ = QAccessible::isActive();
        return true;
    }();
    (void)installed;
}

bool assistiveTechnologyListens() {
    return listening.active_;
}

QString lampDescription(const LampGrid& grid, int k) {
    // The place first, as on any grid; the button test's mark after it, so
    // that moving along a row tells which switches are still to be tried.
    const QString mark = grid.bounced(k) ? QCoreApplication::translate("LampGrid", "tried, bounced")
                         : grid.tried(k) ? QCoreApplication::translate("LampGrid", "tried")
                                         : QCoreApplication::translate("LampGrid", "not tried");
    QString where = QCoreApplication::translate("LampGrid", "row %1, column %2, %3")
                        .arg(k / kLampColumns + 1)
                        .arg(k % kLampColumns + 1)
                        .arg(mark);
    // Each optional mark wraps the text built so far, so a held, hidden lamp reads "pressed, row
    // r, column c, tried, no game sees it".
    if (grid.hiddenFromGames(k))
        where = QCoreApplication::translate("LampGrid", "%1, no game sees it").arg(where);
    if (grid.neverReachedGames(k))
        where =
            QCoreApplication::translate("LampGrid", "%1, its presses reached no game").arg(where);
    return grid.pressed(k) ? QCoreApplication::translate("LampGrid", "pressed, %1").arg(where)
                           : where;
}

void announceLampState(LampGrid* grid, int k) {
    // Only the pressed bit is flagged as changed; setChild names the lamp, which a reader looks up
    // through child(k).
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(grid, changed);
    event.setChild(k);
    QAccessible::updateAccessibility(&event);
}

void announceLampFocus(LampGrid* grid, int k) {
    QAccessibleEvent event(grid, QAccessible::Focus);
    event.setChild(k);
    QAccessible::updateAccessibility(&event);
}

} // namespace kestro
