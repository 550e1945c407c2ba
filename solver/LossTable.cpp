// Open addressing with a short probe. Stale stamps make clearing free, and each search starts
// on a small corner of the slots, so that a short search stays in the cache.
#include "solver/LossTable.h"

#include <algorithm>

namespace solver {

namespace {

constexpr int kFirstBits = 10;
// 2^22 slots of 8 bytes: 32 MiB at most for one search.
constexpr int kMostBits = 22;

} // namespace

LossTable::LossTable() : slots_(std::size_t{1} << kFirstBits, 0) {
    Clear();
}

void LossTable::Clear() {
    count_ = 0;
    bits_ = kFirstBits;
    NextStamp();
}

// A new stamp frees every slot at once; only when the stamps run out are the slots cleared.
void LossTable::NextStamp() {
    if (++stamp_ > kLastStamp) {
        std::fill(slots_.begin(), slots_.end(), 0);
        stamp_ = 1;
    }
}

void LossTable::Insert(std::uint64_t set) {
    if (2 * (count_ + 1) > (std::size_t{1} << bits_) && bits_ < kMostBits)
        Grow();
    const std::uint64_t entry = set | stamp_ << kSetBits;
    const std::size_t mask = (std::size_t{1} << bits_) - 1;
    const std::size_t home = Home(set);
    for (std::size_t i = home, n = 0; n < kProbe; i = (i + 1) & mask, ++n) {
        if (slots_[i] >> kSetBits != stamp_) {
            slots_[i] = entry;
            ++count_;
            return;
        }
    }
    // Full around home: the entry there is forgotten.
    slots_[home] = entry;
}

void LossTable::Grow() {
    const std::size_t used = std::size_t{1} << bits_;
    // Four times as large: a search that outgrows the first corner is likely to go on, and
    // each move of the entries costs as much as they are.
    const int bits = std::min(bits_ + 2, kMostBits);
    if (slots_.size() < std::size_t{1} << bits)
        slots_.resize(std::size_t{1} << bits, 0);
    // Only the used corner holds this search's entries. They move under a new stamp, which
    // frees the old slots without clearing them; the copy keeps its memory from search to
    // search, so growing asks the system for none.
    kept_.assign(slots_.begin(), slots_.begin() + static_cast<long>(used));
    const std::uint64_t old = stamp_;
    NextStamp();
    bits_ = bits;
    count_ = 0;
    for (std::uint64_t entry : kept_)
        if (entry >> kSetBits == old)
            Insert(entry & kSetMask);
}

} // namespace solver
