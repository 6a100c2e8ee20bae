#include "app/window/hotplug_watch.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <algorithm>
#include <utility>

#ifdef _WIN32
#include "windows/device_notification.h"
#endif

namespace kestro {

namespace {
// A board comes as several notices: one per collection on Windows, one per
// node and per interface elsewhere. Those within this time make one walk.
constexpr int kBurstMs = 100;
} // namespace

HotplugWatch::HotplugWatch(std::unique_ptr<HotplugMonitor> monitor, OnChange onChange,
                           QObject* parent)
    : QObject(parent), monitor_(std::move(monitor)), onChange_(std::move(onChange)) {
    burst_.setSingleShot(true);
    burst_.setInterval(kBurstMs);
    connect(&burst_, &QTimer::timeout, this, &HotplugWatch::handOn);
    if (monitor_->descriptor() >= 0) {
        notifier_ = new QSocketNotifier(monitor_->descriptor(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &HotplugWatch::take);
    }
}

HotplugWatch::~HotplugWatch() {
    if (native_)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::unique_ptr<HotplugWatch> HotplugWatch::forSystem(QWidget& window, OnChange onChange) {
#ifdef _WIN32
    std::unique_ptr<DeviceNotification> notification =
        DeviceNotification::registerWindow(reinterpret_cast<void*>(window.winId()));
    if (!notification)
        return nullptr;
    auto watch = std::make_unique<HotplugWatch>(std::move(notification), std::move(onChange));
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    watch->native_ = true;
    return watch;
#else
    (void)window;
    std::unique_ptr<HotplugMonitor> monitor = makeSystemHotplugMonitor();
    if (!monitor)
        return nullptr;
    return std::make_unique<HotplugWatch>(std::move(monitor), std::move(onChange));
#endif
}

void HotplugWatch::tick() {
    if (!notifier_ && !native_)
        take();
}

bool HotplugWatch::nativeEventFilter(const QByteArray& /*eventType*/, void* message,
                                     qintptr* /*result*/) {
#ifdef _WIN32
    // Walking here would walk inside the system's message dispatch, once
    // for every collection of every board.
    if (static_cast<DeviceNotification*>(monitor_.get())->noteMessage(message))
        take();
#else
    (void)message;
#endif
    // The window sees the message too.
    return false;
}

void HotplugWatch::take() {
    if (!monitor_->takeChanges())
        return;
    changed_ = true;
    for (std::string& path : monitor_->takeArrivals())
        if (std::find(arrived_.begin(), arrived_.end(), path) == arrived_.end())
            arrived_.push_back(std::move(path));
    // A monitor asked at the tick is news of the tick already.
    if (!notifier_ && !native_)
        handOn();
    else if (!burst_.isActive())
        burst_.start();
}

void HotplugWatch::handOn() {
    if (!changed_)
        return;
    changed_ = false;
    const std::vector<std::string> arrived = std::exchange(arrived_, {});
    onChange_(arrived);
}

} // namespace kestro
