// Open addressing with a short probe; stale stamps make clearing free.
#include "game/LossTable.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kSetBits = 52;
constexpr std::uint64_t kSetMask = (std::uint64_t{1} << kSetBits) - 1;
constexpr std::uint64_t kLastStamp = (std::uint64_t{1} << (64 - kSetBits)) - 1;
constexpr int kFirstBits = 12;
// 2^22 slots of 8 bytes: 32 MiB at most for one search.
constexpr int kMostBits = 22;
constexpr int kProbe = 16;

} // namespace

// Clear raises the stamp from 0 to 1, so the zero-filled slots count as free.
LossTable::LossTable() : slots_(std::size_t{1} << kFirstBits, 0), bits_(kFirstBits) {
    Clear();
}

void LossTable::Clear() {
    count_ = 0;
    // Past 4095 the stamp would not fit above the 52 bits of the set, and a reused stamp would
    // revive old entries, so the slots are wiped before it restarts at 1.
    if (++stamp_ > kLastStamp) {
        std::fill(slots_.begin(), slots_.end(), 0);
        stamp_ = 1;
    }
}

std::size_t LossTable::Home(std::uint64_t set) const {
    return static_cast<std::size_t>((set * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
}

bool LossTable::Contains(std::uint64_t set) const {
    const std::uint64_t entry = set | stamp_ << kSetBits;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(set), n = 0; n < kProbe; i = (i + 1) & mask, ++n) {
        if (slots_[i] == entry)
            return true;
        // Within one stamp no slot becomes free again, so Insert would have used this one before
        // probing further.
        if (slots_[i] >> kSetBits != stamp_)
            return false;
    }
    return false;
}

void LossTable::Insert(std::uint64_t set) {
    // A table of 4096 slots grows at the 2049th counted entry, since 2 * 2049 exceeds 4096.
    if (2 * (count_ + 1) > slots_.size() && bits_ < kMostBits)
        Grow();
    const std::uint64_t entry = set | stamp_ << kSetBits;
    const std::size_t mask = slots_.size() - 1;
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
    std::vector<std::uint64_t> old(std::size_t{1} << (bits_ + 1), 0);
    old.swap(slots_);
    // Home reads bits_, so it must change before the entries go back in. They fill at most a
    // quarter of the new slots, so Insert does not call Grow again from here.
    ++bits_;
    count_ = 0;
    const std::uint64_t stamp = stamp_;
    for (std::uint64_t entry : old)
        if (entry >> kSetBits == stamp)
            Insert(entry & kSetMask);
}

} // namespace game
