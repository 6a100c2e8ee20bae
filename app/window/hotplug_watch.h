// Brings a hot-plug monitor's news into the event loop: a socket notifier
// where the monitor has a descriptor, the window's native messages on
// Windows, otherwise a look at every poll tick.
#pragma once

#include "hotplug_monitor.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
class QWidget;

namespace kestro {

class HotplugWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // Runs in the event loop when the monitor has news, with the paths of
    // the interfaces that arrived where the system names them.
    using OnChange = std::function<void(const std::vector<std::string>& arrived)>;

    HotplugWatch(std::unique_ptr<HotplugMonitor> monitor, OnChange onChange,
                 QObject* parent = nullptr);
    ~HotplugWatch() override;

    // The system's monitor for window, or null where there is none.
    static std::unique_ptr<HotplugWatch> forSystem(QWidget& window, OnChange onChange);

    // For monitors that wake nobody: takes their news at the tick.
    void tick();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Takes the monitor's news at once, so that its queue is drained; the
    // news of a burst is handed on once, a moment later.
    void take();
    void handOn();

    std::unique_ptr<HotplugMonitor> monitor_;
    OnChange onChange_;
    QSocketNotifier* notifier_ = nullptr;
    bool native_ = false;
    QTimer burst_;
    bool changed_ = false;
    std::vector<std::string> arrived_;
};

} // namespace kestro
