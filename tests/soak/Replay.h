// Playing a script again, in this process or in a child that may crash, and shrinking a
// failing script to a short one that fails the same way.
#pragma once

#include "tests/soak/Event.h"
#include "tests/soak/Session.h"

#include <chrono>
#include <functional>
#include <optional>

namespace soak {

std::optional<Failure> Replay(const Script& script);

// A replay's outcome, run in a child process: 0 when it passes, the failure's code, or
// kCrashedCode when the child died (a sanitizer report, a signal).
constexpr int kCrashedCode = 100;
int ReplayInChild(const Script& script);

// Delta debugging over the events: a short script that still fails, found within the time
// budget. The soak's test of failing replays it in a child and compares the outcome.
Script Shrink(const Script& script, const std::function<bool(const Script&)>& fails,
              std::chrono::seconds budget = std::chrono::seconds(120));

// The script a seed's player makes in its first `count` events. The last event is made but not
// applied, so a script whose last event crashes the program can still be written down.
Script Generate(std::uint32_t seed, std::size_t count, int scale = 1);

} // namespace soak
