// A timer as the form sees it: an interval, an enabled switch and a free integer tag.
// A TimerDriver makes it tick: real time in the window, a simulated clock in the tests.
#pragma once

#include <functional>

namespace platform {

class Timer;

class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    // The timer is now enabled, or has been given a new interval: its period starts anew.
    virtual void Start(Timer& timer) = 0;
    virtual void Stop(Timer& timer) = 0;
};

class Timer {
public:
    Timer(TimerDriver& driver, int interval) : driver_(driver), interval_(interval) {}
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    // Setting the value a timer already has changes nothing; a new interval on a running
    // timer starts its period anew.
    void SetInterval(int milliseconds);
    void SetEnabled(bool enabled);

    // Called by the driver when a period has run out.
    void Fire();

    int Tag = 0;
    std::function<void()> OnTimer;

private:
    TimerDriver& driver_;
    int interval_;
    bool enabled_ = false;
};

} // namespace platform
