// A timer driver on a simulated clock: the tests say "advance 700 ms" and get exactly the
// ticks, in time order, that the running program would get.
#pragma once

#include "platform/Timer.h"

#include <cstdint>
#include <vector>

namespace test_support {

class SimulatedClock : public platform::TimerDriver {
public:
    void Start(platform::Timer& timer) override;
    void Stop(platform::Timer& timer) override;

    // Fires every tick that falls due up to now + milliseconds, each at its own time.
    void Advance(std::int64_t milliseconds);
    // Fires the one tick that falls due next, when it is due at or before `until`; false when
    // none is. A caller that checks the program between ticks steps the clock with this.
    bool FireNext(std::int64_t until);
    // Advances until no timer is running, or the limit has passed; false when one still runs.
    bool RunUntilIdle(std::int64_t limitMilliseconds = 600'000);
    std::int64_t Now() const { return now_; }
    bool AnyRunning() const { return !due_.empty(); }

private:
    struct Due {
        platform::Timer* timer;
        std::int64_t at;
        std::uint64_t order; // ties fire in the order the timers were started
    };

    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Due> due_;
};

} // namespace test_support
