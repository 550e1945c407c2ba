// Timer state changes, passed on to the driver that makes the ticks.
#include "platform/Timer.h"

namespace platform {

Timer::~Timer() {
    if (enabled_)
        driver_.Stop(*this);
}

void Timer::SetInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (enabled_)
        driver_.Start(*this);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        driver_.Start(*this);
    else
        driver_.Stop(*this);
}

void Timer::Fire() {
    if (enabled_ && OnTimer)
        OnTimer();
}

} // namespace platform
