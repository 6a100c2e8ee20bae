#include "app/accessibility/window_accessible.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace kestro {

namespace {

const char* const kWindowName = "frmMain";
const char* const kStatusLineName = "StatusLine";
// News waits a moment, so that a reader has taken in what the change that
// brought it did to the window first: a reader that is behind drops what
// appears meanwhile.
constexpr int kNewsDelayMs = 200;
// How long a move of the keyboard may wait for the news that explains it.
constexpr int kFocusHoldMs = 1000;
// While set, the reader is not told where the keyboard is (holdFocusUntilNews).
bool focusHeld = false;

// The news, as a notification inside the status bar. It is never on screen
// itself (the status line shows the text), so the status-bar command reads
// the line and not the news twice.
class NotificationAccessible final : public QAccessibleInterface {
public:
    explicit NotificationAccessible(QWidget* statusLine) : statusLine_(statusLine) {}

    bool isValid() const override { return !statusLine_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return statusLine_ ? statusLine_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(statusLine_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const Announcer* announcer = announcerOf(statusLine_.data());
        return t == QAccessible::Name && announcer ? announcer->spoken() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }

private:
    QPointer<QWidget> statusLine_;
};

// The status line's text as the bar's name, and the notification as its last
// child, after any the line's widget has.
class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
    ~StatusBarAccessible() override {
        if (notification_ != 0)
            QAccessible::deleteAccessibleInterface(notification_);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property("text").toString();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index != QAccessibleWidget::childCount())
            return QAccessibleWidget::child(index);
        if (notification_ == 0)
            notification_ =
                QAccessible::registerAccessibleInterface(new NotificationAccessible(widget()));
        return QAccessible::accessibleInterface(notification_);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::Notification)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    mutable QAccessible::Id notification_ = 0;
};

QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Unnamed, a top-level widget would be a mere container to a reader.
    if (widget->isWindow() && object->objectName() == QLatin1String(kWindowName))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (object->objectName() == QLatin1String(kStatusLineName))
        return new StatusBarAccessible(widget);
    return nullptr;
}

#if defined(Q_OS_LINUX)
// On the desktop bus a reader handles every event in turn, and more than a
// hundred waiting make Orca drop the news. A new board disables and refills
// every list, and each list raises an event for every hidden part of its
// popup and two for every change of its item, which Orca does nothing with
// (the value is read when asked). Those stay home.
bool worthTelling(const QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object || !object->isWidgetType())
        return true;
    const auto* widget = static_cast<const QWidget*>(object);
    if (event->type() == QAccessible::ValueChanged && qobject_cast<const QComboBox*>(widget))
        return false;
    if (focusHeld && event->type() == QAccessible::Focus)
        return false;
    return event->type() != QAccessible::StateChanged || widget->isVisible();
}

void tellReader(QAccessibleEvent* event) {
    // Qt has already given a table its model change; the bus ignores it.
    if (event->type() == QAccessible::TableModelChanged || !worthTelling(event))
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellReader);
}
#endif

} // namespace

void installWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
#if defined(Q_OS_LINUX)
        QAccessible::installUpdateHandler(tellReader);
#endif
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QWidget* statusLine) : QObject(statusLine), statusLine_(statusLine) {
    setObjectName(QStringLiteral("Announcer"));
}

Announcer::~Announcer() = default;

void Announcer::announce(const QString& news) {
    if (news.isEmpty() || pending_.contains(news))
        return;
    if (pending_.isEmpty())
        QTimer::singleShot(kNewsDelayMs, this, &Announcer::speak);
    pending_ << news;
}

void Announcer::holdFocus() {
    focusHeld = true;
}

void Announcer::endHold() {
    // A move held back earlier still waits for its news.
    if (!tellFocus_)
        focusHeld = false;
}

void Announcer::holdFocusUntilNews(std::function<void()> tellFocus) {
    tellFocus_ = std::move(tellFocus);
    focusHeld = true;
    QTimer::singleShot(kFocusHoldMs, this, &Announcer::releaseFocus);
}

void Announcer::releaseFocus() {
    if (!tellFocus_)
        return;
    focusHeld = false;
    std::exchange(tellFocus_, nullptr)();
}

void Announcer::speak() {
    releaseFocus();
    show(pending_.join(QLatin1Char(' ')));
    pending_.clear();
}

void Announcer::sayAtOnce(const QString& news) {
    show(news);
}

void Announcer::show(const QString& news) {
    spoken_ = news;
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(statusLine_);
    if (!bar)
        return;
    QAccessibleEvent shown(bar->child(bar->childCount() - 1), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

Announcer* announcerOf(const QWidget* statusLine) {
    return statusLine ? statusLine->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

} // namespace kestro
