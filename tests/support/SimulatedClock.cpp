// Simulated time for deterministic tests of the animations.
#include "tests/support/SimulatedClock.h"

#include <algorithm>

namespace test_support {

void SimulatedClock::Start(platform::Timer& timer) {
    Stop(timer);
    due_.push_back({&timer, now_ + std::max(timer.Interval(), 1), nextOrder_++});
}

void SimulatedClock::Stop(platform::Timer& timer) {
    std::erase_if(due_, [&](const Due& d) { return d.timer == &timer; });
}

void SimulatedClock::Advance(std::int64_t milliseconds) {
    const std::int64_t until = now_ + milliseconds;
    while (FireNext(until)) {
    }
    // A tick may itself have moved the clock on (a message open while the timers run), and
    // the clock never goes back.
    now_ = std::max(now_, until);
}

bool SimulatedClock::FireNext(std::int64_t until) {
    auto next = std::min_element(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    if (next == due_.end() || next->at > until)
        return false;
    now_ = std::max(now_, next->at);
    platform::Timer* timer = next->timer;
    // The next period is booked before the tick, so the tick may stop or restart it.
    next->at += std::max(timer->Interval(), 1);
    next->order = nextOrder_++;
    timer->Fire();
    return true;
}

bool SimulatedClock::RunUntilIdle(std::int64_t limitMilliseconds) {
    const std::int64_t until = now_ + limitMilliseconds;
    while (AnyRunning() && now_ < until)
        Advance(10);
    return !AnyRunning();
}

} // namespace test_support
