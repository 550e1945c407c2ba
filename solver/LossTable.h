// The positions a search has proved lost, so that no set of cards is searched twice. Bounded in
// memory: when full it forgets old entries, which costs time but never a wrong answer.
#pragma once

#include <cstdint>
#include <vector>

namespace solver {

class LossTable {
public:
    LossTable();
    // Forgets every entry; cheap, since each search keeps its entries under its own stamp.
    void Clear();
    bool Contains(std::uint64_t set) const {
        const std::uint64_t entry = set | stamp_ << kSetBits;
        const std::size_t mask = (std::size_t{1} << bits_) - 1;
        for (std::size_t i = Home(set), n = 0; n < kProbe; i = (i + 1) & mask, ++n) {
            if (slots_[i] == entry)
                return true;
            if (slots_[i] >> kSetBits != stamp_)
                return false;
        }
        return false;
    }
    // Starts loading the slots where set would be, for a look soon after.
    void Prefetch(std::uint64_t set) const { __builtin_prefetch(&slots_[Home(set)]); }
    void Insert(std::uint64_t set);

private:
    void Grow();
    void NextStamp();
    std::size_t Home(std::uint64_t set) const {
        return static_cast<std::size_t>((set * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }

    static constexpr int kSetBits = 52;
    static constexpr std::uint64_t kSetMask = (std::uint64_t{1} << kSetBits) - 1;
    static constexpr std::uint64_t kLastStamp = (std::uint64_t{1} << (64 - kSetBits)) - 1;
    static constexpr int kProbe = 16;

    // Each slot holds a set of up to 52 cards and, above it, the stamp of the search that
    // stored it; a slot of another stamp is free.
    std::vector<std::uint64_t> slots_;
    std::vector<std::uint64_t> kept_; // the used slots while they move to a larger table
    int bits_ = 0;
    std::uint64_t stamp_ = 0;
    std::size_t count_ = 0;
};

} // namespace solver
