// Makes the form's timers tick on precise QTimers; after each tick the window catches up.
#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

namespace shell {

class QtTimerDriver : public platform::TimerDriver {
public:
    explicit QtTimerDriver(std::function<void()> afterTick) : afterTick_(std::move(afterTick)) {}

    void Start(platform::Timer& timer) override;
    void Stop(platform::Timer& timer) override;

private:
    std::function<void()> afterTick_;
    std::map<platform::Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace shell
