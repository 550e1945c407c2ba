// The shuffle's generator and the clock's deal numbers.
#include "game/DealNumber.h"

#include <chrono>

namespace game {

int ShuffleGenerator::Below(int count) {
    // Rejection keeps every value equally likely and the sequence the same on every library.
    const std::uint64_t n = static_cast<std::uint64_t>(count);
    const std::uint64_t limit = engine_.max() - engine_.max() % n;
    std::uint64_t value;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<int>(value % n);
}

DealNumber DealNumberFromClock() {
    return ToDealNumber(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

} // namespace game
