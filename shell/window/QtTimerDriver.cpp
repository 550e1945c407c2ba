// One QTimer for each of the form's timers.
#include "shell/window/QtTimerDriver.h"

namespace shell {

void QtTimerDriver::Start(platform::Timer& timer) {
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer.get(), &QTimer::timeout, [this, &timer] {
            timer.Fire();
            afterTick_();
        });
    }
    // start() with an interval begins the period anew, as a new interval must.
    qtimer->start(timer.Interval());
}

void QtTimerDriver::Stop(platform::Timer& timer) {
    if (auto found = timers_.find(&timer); found != timers_.end())
        found->second->stop();
}

} // namespace shell
