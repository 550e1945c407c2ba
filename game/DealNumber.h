// Deal numbers: every deal is named by a number from 1 to 999,999,999 that seeds the shuffle,
// so the same number deals the same cards on every machine, build and version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>

namespace game {

using DealNumber = std::uint32_t;

constexpr DealNumber kFirstDealNumber = 1;
constexpr DealNumber kLastDealNumber = 999'999'999;

// The digits of the largest.
constexpr std::size_t kDealNumberDigits = 9;

constexpr bool IsDealNumber(std::uint64_t value) {
    return value >= kFirstDealNumber && value <= kLastDealNumber;
}

// Any value folded into the range; a deal number stays itself.
constexpr DealNumber ToDealNumber(std::uint64_t value) {
    return static_cast<DealNumber>((value + kLastDealNumber - 1) % kLastDealNumber + 1);
}

// A new deal's number, from the high-resolution clock.
DealNumber DealNumberFromClock();

// The shuffle's generator for one deal: a 64-bit Mersenne twister seeded with the deal number
// (its output is fixed by the C++ standard) and rejection sampling, so no library's
// distribution enters the deal.
class ShuffleGenerator {
public:
    explicit ShuffleGenerator(DealNumber number) : engine_(number) {}
    // A uniform integer in 0 .. count − 1.
    int Below(int count);

private:
    std::mt19937_64 engine_;
};

// Where new games take their numbers from: the clock in the program, fixed numbers in tests.
class DealSource {
public:
    virtual ~DealSource() = default;
    virtual DealNumber NextDealNumber() = 0;
    // Whether the number it gave last was proven a deal that can be won, in either game.
    virtual bool LastProvenWinnable() const { return false; }
};

// Numbers from a function, folded into the range.
class SeededDeals : public DealSource {
public:
    explicit SeededDeals(std::uint64_t (*source)()) : source_(source) {}
    DealNumber NextDealNumber() override {
        return std::exchange(next_, std::nullopt).value_or(ToDealNumber(source_()));
    }
    // The next deal is this one; the source gives the ones after it.
    void DealNext(DealNumber number) { next_ = number; }

private:
    std::uint64_t (*source_)();
    std::optional<DealNumber> next_;
};

} // namespace game
