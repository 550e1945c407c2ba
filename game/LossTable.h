// The positions a search has proved lost, so that no set of cards is searched twice. Bounded in
// memory: when full it forgets old entries, which costs time but never a wrong answer.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class LossTable {
public:
    LossTable();
    // Forgets every entry; cheap, since each search keeps its entries under its own stamp.
    void Clear();
    bool Contains(std::uint64_t set) const;
    void Insert(std::uint64_t set);

private:
    void Grow();
    std::size_t Home(std::uint64_t set) const;

    // Each slot holds a set of up to 52 cards and, above it, the stamp of the search that
    // stored it; a slot of another stamp is free.
    std::vector<std::uint64_t> slots_;
    int bits_ = 0;
    std::uint64_t stamp_ = 0;
    std::size_t count_ = 0;
};

} // namespace game
