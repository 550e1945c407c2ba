// The search: expand a set of cards in play into the pairs that can leave it, try each, and
// remember every set proved lost.
#include "solver/Solver.h"

#include "game/TableCells.h"
#include "solver/LossTable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace solver {
namespace {

// Positions this small are searched again rather than remembered: quicker than the table.
constexpr int kUnremembered = 6;
// At most six pairs among the four cards of each rank.
constexpr int kMostMoves = 6 * game::kRanks;
// How many positions pass between looks at the clock and the cancel flag.
constexpr std::uint64_t kCheckEvery = 1024;
// The tables on which the search looks for locked ranks. With four columns only four places
// in a row can lock, too seldom to pay for the look; beyond eight the patterns to look for
// grow with the cube of the width.
constexpr int kFewestLockColumns = 5;
constexpr int kMostLockColumns = 8;

// Calls visit(gap, offset, otherGap) for each way two pairs, each at most columns - 2 places
// wide, can interleave: a pair gap places wide, and one otherGap wide starting offset places
// after it and ending beyond it.
template <class Visit> constexpr void ForEachInterleaving(int columns, Visit visit) {
    for (int gap = 2; gap <= columns - 2; ++gap)
        for (int offset = 1; offset < gap; ++offset)
            for (int otherGap = gap - offset + 1; otherGap <= columns - 2; ++otherGap)
                visit(gap, offset, otherGap);
}

constexpr int InterleavingCount(int columns) {
    int count = 0;
    ForEachInterleaving(columns, [&count](int, int, int) { ++count; });
    return count;
}

// Places in the layout, first < second. Most moves only lead to a position already known lost,
// so the cards they take are looked up only for those searched.
struct Move {
    int first;
    int second;
};

// The cards in play in their places, 0 for the first card in play: the rank each place holds,
// one bit of it a mask, and the card.
constexpr int kRankBits = 4;
static_assert(game::kRanks <= 1 << kRankBits);
// The cards run on past count into a margin, so that closing up copies a fixed length: past
// count they hold nothing that is read.
constexpr int kCardRoom = 128;
struct Layout {
    std::array<std::uint64_t, kRankBits> rankBits;
    alignas(64) std::array<std::uint8_t, kCardRoom> card; // deal-order indexes
    int count;
    CardSet set;
};

// The places below first keep their cards; those behind close up past the two removed.
std::uint64_t CloseUp(std::uint64_t places, int first, int second) {
    const std::uint64_t below = (std::uint64_t{1} << first) - 1;
    const std::uint64_t beforeSecond = (std::uint64_t{1} << (second - 1)) - 1;
    return (places & below) | ((places >> 1) & beforeSecond & ~below) |
           ((places >> 2) & ~beforeSecond);
}

Layout Without(const Layout& layout, const Move& move) {
    Layout next;
    for (int b = 0; b < kRankBits; ++b)
        next.rankBits[b] = CloseUp(layout.rankBits[b], move.first, move.second);
    // Each copy reads and writes within the margin: a place is below kDeckSize.
    constexpr int kSpan = 64;
    static_assert(game::kDeckSize <= kSpan && game::kDeckSize + 1 + kSpan <= kCardRoom);
    const std::uint8_t* from = layout.card.data();
    std::uint8_t* to = next.card.data();
    std::memcpy(to, from, kSpan);
    std::memcpy(to + move.first, from + move.first + 1, kSpan);
    std::memcpy(to + move.second - 1, from + move.second + 1, kSpan);
    next.count = layout.count - 2;
    next.set = layout.set & ~(CardSet{1} << layout.card[move.first]) &
               ~(CardSet{1} << layout.card[move.second]);
    return next;
}

class Search {
public:
    Search(const std::array<int, game::kDeckSize>& order, int columns, const SolveLimits& limits,
           LossTable& lost)
        : limits_(limits), lost_(lost) {
        std::array<CardSet, game::kRanks> ofRank{};
        for (int p = 0; p < game::kDeckSize; ++p)
            ofRank[game::RankOf(order[p])] |= CardSet{1} << p;
        for (int p = 0; p < game::kDeckSize; ++p) {
            sameRank_[p] = ofRank[game::RankOf(order[p])];
            sameRankBelow_[p] = sameRank_[p] & ((CardSet{1} << p) - 1);
            sameRankUpTo_[p] = sameRankBelow_[p] | CardSet{1} << p;
        }
        for (std::size_t t = 0; t < game::kLaterNeighbours.size(); ++t) {
            steps_[t] = game::CellStep(game::kLaterNeighbours[t], columns);
            withNeighbour_[t] = game::CellsWithNeighbour(game::kLaterNeighbours[t], columns);
        }
        // Two cards of a rank this close touch only once every card between them has gone.
        if (columns >= kFewestLockColumns && columns <= kMostLockColumns) {
            lockedGaps_ = columns - 2;
            ForEachInterleaving(columns, [this](int gap, int offset, int otherGap) {
                interleavings_[interleavingCount_++] = {gap, offset, otherGap};
            });
        }
    }

    // Whether the layout can be cleared; false also when a limit ended the search (see
    // Stopped). A position already in the table is known lost; key is the layout's own.
    bool Clears(const Layout& layout) { return Clears(layout, Key(layout)); }
    bool Clears(const Layout& layout, CardSet key) {
        if (layout.count == 0)
            return true;
        if (interleavingCount_ != 0 && Locked(layout))
            return false;
        if (!Count())
            return false;
        Move moves[kMostMoves];
        const int count = Moves(layout, moves);
        // The table is large and its slots far apart: ask for all of them before the first
        // look.
        CardSet keys[kMostMoves];
        const bool childrenRemembered = layout.count - 2 > kUnremembered;
        for (int i = 0; i < count; ++i) {
            keys[i] = childrenRemembered ? KeyAfter(layout, key, moves[i]) : 0;
            if (childrenRemembered)
                lost_.Prefetch(keys[i]);
        }
        for (int i = 0; i < count; ++i) {
            if (childrenRemembered && lost_.Contains(keys[i]))
                continue;
            if (Clears(Without(layout, moves[i]), keys[i])) {
                line_.emplace_back(layout.card[moves[i].first], layout.card[moves[i].second]);
                return true;
            }
            if (stopped_)
                return false;
        }
        if (layout.count > kUnremembered)
            lost_.Insert(key);
        return false;
    }

    bool Stopped() const { return stopped_; }
    std::uint64_t Nodes() const { return nodes_; }
    // The winning line, first pair first.
    std::vector<std::pair<int, int>> Line() const { return {line_.rbegin(), line_.rend()}; }

private:
    // Counts one more position; false when a limit says stop.
    bool Count() {
        if (limits_.maxNodes != 0 && nodes_ >= limits_.maxNodes) {
            stopped_ = true;
            return false;
        }
        if (++nodes_ % kCheckEvery == 0) {
            if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed))
                stopped_ = true;
            else if (limits_.deadline && std::chrono::steady_clock::now() >= *limits_.deadline)
                stopped_ = true;
        }
        return !stopped_;
    }

    // Whether two ranks, each down to its last two cards, lock each other: each pair holds a
    // card of the other between its two, and is so close that it can touch only once every
    // card between has gone. Neither pair can then ever leave first. A lock stays for good,
    // so it ends the search below it at once. Out of line: inlined, it slows the narrow table's
    // search, which never calls it.
    [[gnu::noinline]] bool Locked(const Layout& layout) const {
        // For each gap, the places whose card has one of its rank that many places on.
        std::uint64_t sameAt[kMostLockColumns - 1] = {};
        for (int gap = 2; gap <= lockedGaps_ && gap < layout.count; ++gap) {
            std::uint64_t same = (std::uint64_t{1} << (layout.count - gap)) - 1;
            for (const std::uint64_t bits : layout.rankBits)
                same &= ~(bits ^ (bits >> gap));
            sameAt[gap] = same;
        }
        for (int n = 0; n < interleavingCount_; ++n) {
            const Interleaving& i = interleavings_[n];
            for (std::uint64_t at = sameAt[i.gap] & (sameAt[i.otherGap] >> i.offset); at != 0;
                 at &= at - 1) {
                const int place = std::countr_zero(at);
                if (LastTwo(layout, place) && LastTwo(layout, place + i.offset))
                    return true;
            }
        }
        return false;
    }

    // Whether the card at place is one of the last two of its rank.
    bool LastTwo(const Layout& layout, int place) const {
        const CardSet rest = layout.set & sameRank_[layout.card[place]];
        const CardSet others = rest & (rest - 1);
        return others != 0 && (others & (others - 1)) == 0;
    }

    // The pairs that can leave: the places whose later neighbour holds the same rank. Pairs
    // that end late come first: they disturb the fewest places, and wins come sooner.
    int Moves(const Layout& layout, Move* moves) const {
        static_assert(game::kLaterNeighbours.size() == 4);
        // For each later neighbour, the places where such pairs end.
        std::uint64_t ends[4];
        auto endsToward = [&](int t) {
            const int step = steps_[t];
            // The places whose rank agrees in every bit with the rank step places on, where
            // both hold a card.
            std::uint64_t firsts = ~std::uint64_t{0};
            for (const std::uint64_t bits : layout.rankBits)
                firsts &= ~(bits ^ (bits >> step));
            const int pairs = layout.count - step;
            firsts &= pairs > 0 ? (std::uint64_t{1} << pairs) - 1 : 0;
            return (firsts & withNeighbour_[t]) << step;
        };
        // Spelt out: as a loop this costs 2 % more instructions.
        ends[0] = endsToward(0);
        ends[1] = endsToward(1);
        ends[2] = endsToward(2);
        ends[3] = endsToward(3);
        int count = 0;
        for (std::uint64_t all = ends[0] | ends[1] | ends[2] | ends[3]; all != 0;) {
            const int second = 63 - std::countl_zero(all);
            all &= ~(std::uint64_t{1} << second);
            for (int t = 0; t < 4; ++t) {
                if ((ends[t] >> second & 1) == 0)
                    continue;
                moves[count++] = {second - steps_[t], second};
            }
        }
        return count;
    }

    // Positions whose cards show the same ranks in the same places are one position, whatever
    // the suits: the table knows each by a key in which every card in play has moved back to
    // the first card of its rank in the gap of removed cards just before it. Equal keys mean
    // equal positions; a few equal positions keep different keys, which costs only time.
    CardSet Key(const Layout& layout) const {
        CardSet key = 0;
        for (int k = 0; k < layout.count; ++k)
            key |= KeyBit(CardBefore(layout, k), layout.card[k]);
        return key;
    }

    // The key of the position once move has left it, from the key of the position before:
    // only the two cards leaving and the cards in play just after each of them, whose gaps
    // have grown, move in the key.
    CardSet KeyAfter(const Layout& layout, CardSet key, const Move& move) const {
        const int first = move.first;
        const int second = move.second;
        const auto& card = layout.card;
        const bool more = second + 1 < layout.count;
        const int before = CardBefore(layout, first);
        // second is never the first place.
        key ^= KeyBit(before, card[first]) ^ KeyBit(card[second - 1], card[second]);
        if (second == first + 1)
            return more ? key ^ GapGrown(card[second + 1], card[second], before) : key;
        key ^= GapGrown(card[first + 1], card[first], before);
        return more ? key ^ GapGrown(card[second + 1], card[second], card[second - 1]) : key;
    }

    // How card's place in the key changes when the card in play before it was before and is
    // now newBefore, further back: mostly not at all, when no card of its rank lies in the
    // grown gap.
    CardSet GapGrown(int card, int before, int newBefore) const {
        if ((sameRankBelow_[card] & AboveOrAt(newBefore + 1)) == 0)
            return 0;
        return KeyBit(before, card) ^ KeyBit(newBefore, card);
    }

    // The cards from index up.
    static CardSet AboveOrAt(int index) { return ~CardSet{0} << index; }

    // The deal-order index of the card in play before place k; -1 for the first place.
    static int CardBefore(const Layout& layout, int k) { return k > 0 ? layout.card[k - 1] : -1; }

    // Where card stands in the key when the card in play before it is before: on the first
    // removed card of its rank between them, or on itself.
    CardSet KeyBit(int before, int card) const {
        const CardSet sameRank = sameRankUpTo_[card] & AboveOrAt(before + 1);
        return sameRank & ~(sameRank - 1);
    }

    // For each card, the cards of its rank, and those before it in the deal.
    std::array<CardSet, game::kDeckSize> sameRank_{};
    std::array<CardSet, game::kDeckSize> sameRankBelow_{};
    std::array<CardSet, game::kDeckSize> sameRankUpTo_{}; // and the card itself
    // The ways two close pairs can interleave on this table (see ForEachInterleaving).
    struct Interleaving {
        int gap;
        int offset;
        int otherGap;
    };
    std::array<Interleaving, InterleavingCount(kMostLockColumns)> interleavings_{};
    int interleavingCount_ = 0;
    int lockedGaps_ = 0; // the widest gap that needs the cards between gone
    // For each later neighbour, its step in places and the places that have one.
    std::array<int, game::kLaterNeighbours.size()> steps_{};
    std::array<std::uint64_t, game::kLaterNeighbours.size()> withNeighbour_{};
    const SolveLimits& limits_;
    LossTable& lost_;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
    std::vector<std::pair<int, int>> line_;
};

Layout LayoutOf(const std::array<int, game::kDeckSize>& order, CardSet set) {
    Layout layout{};
    layout.set = set;
    for (CardSet rest = set; rest != 0; rest &= rest - 1) {
        const int p = std::countr_zero(rest);
        const int rank = game::RankOf(order[p]);
        for (int b = 0; b < kRankBits; ++b)
            layout.rankBits[b] |= std::uint64_t((rank >> b) & 1) << layout.count;
        layout.card[layout.count++] = static_cast<std::uint8_t>(p);
    }
    return layout;
}

// Every card of a rank must leave with another of its rank.
bool RanksPair(const std::array<int, game::kDeckSize>& order, CardSet set) {
    std::array<int, game::kRanks> count{};
    for (CardSet rest = set; rest != 0; rest &= rest - 1)
        ++count[game::RankOf(order[std::countr_zero(rest)])];
    for (int n : count)
        if (n % 2 != 0)
            return false;
    return true;
}

// One table per thread, kept from search to search: its memory is reused, its entries not.
LossTable& ThreadLossTable() {
    thread_local LossTable lost;
    return lost;
}

} // namespace

CardSet InPlaySet(const game::GameState& state) {
    CardSet set = 0;
    for (int p = 0; p < game::kDeckSize; ++p)
        if (state.trjunh[p])
            set |= CardSet{1} << p;
    return set;
}

void ReleaseSearchMemory() {
    ThreadLossTable() = LossTable();
}

SolveResult Solve(const std::array<int, game::kDeckSize>& order, CardSet inPlay, int columns,
                  const SolveLimits& limits) {
    inPlay &= kWholeDeck;
    if (columns < 1 || columns > game::kDeckSize)
        return {};
    if (!RanksPair(order, inPlay))
        return {Verdict::NotWinnable, {}, 0};
    LossTable& lost = ThreadLossTable();
    lost.Clear();
    Search search(order, columns, limits, lost);
    const bool clears = search.Clears(LayoutOf(order, inPlay));
    if (search.Stopped())
        return {Verdict::Unknown, {}, search.Nodes()};
    return {clears ? Verdict::Winnable : Verdict::NotWinnable, search.Line(), search.Nodes()};
}

SolveResult Solve(const game::GameState& state, const SolveLimits& limits) {
    return Solve(state.trjun, InPlaySet(state), state.ColumnCount(), limits);
}

} // namespace solver
