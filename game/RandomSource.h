// The pseudo-random generator the shuffle draws from, re-seeded at every new game.
#pragma once

#include <cstdint>
#include <random>

namespace game {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // A uniform integer in 0 .. count − 1.
    virtual int Below(int count) = 0;
};

// A Mersenne twister seeded by Reseed() from a seed source: the clock in the program, a
// fixed number in tests.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t (*seedSource)()) : seedSource_(seedSource) {}

    void Reseed() override { engine_.seed(seedSource_()); }
    int Below(int count) override;

private:
    std::uint64_t (*seedSource_)();
    std::mt19937_64 engine_;
};

// The seed of a real game: the high-resolution clock.
std::uint64_t ClockSeed();

} // namespace game
