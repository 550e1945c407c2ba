// The search: expand a set of cards in play into the pairs that can leave it, try each, and
// remember every set proved lost.
#include "game/Solver.h"

#include "game/LossTable.h"

#include <bit>

namespace game {

namespace {

// At most six pairs among the four cards of each rank.
constexpr int kMostMoves = 6 * kRanks;
// How many positions pass between looks at the clock and the cancel flag.
constexpr std::uint64_t kCheckEvery = 1024;

struct Move {
    int first;
    int second;
};

class Search {
public:
    Search(const std::array<int, kDeckSize>& order, int columns, const SolveLimits& limits,
           LossTable& lost)
        : columns_(columns), limits_(limits), lost_(lost) {
        for (int p = 0; p < kDeckSize; ++p)
            rank_[p] = RankOf(order[p]);
    }

    // Whether set can be cleared; false also when a limit ended the search (see Stopped).
    bool Clears(CardSet set) {
        if (set == 0)
            return true;
        if (lost_.Contains(set))
            return false;
        if (!Count())
            return false;
        Move moves[kMostMoves];
        const int count = Moves(set, moves);
        for (int i = 0; i < count; ++i) {
            const CardSet next =
                set & ~(CardSet{1} << moves[i].first) & ~(CardSet{1} << moves[i].second);
            if (Clears(next)) {
                line_.push_back({moves[i].first, moves[i].second});
                return true;
            }
            if (stopped_)
                return false;
        }
        lost_.Insert(set);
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

    // The pairs that can leave set, each met from its card with the lower place, whose
    // neighbours are looked at in the hint's order: right, lower left, below, lower right.
    int Moves(CardSet set, Move* moves) const {
        int index[kDeckSize];
        int rank[kDeckSize];
        int n = 0;
        for (CardSet rest = set; rest != 0; rest &= rest - 1) {
            const int p = std::countr_zero(rest);
            index[n] = p;
            rank[n] = rank_[p];
            ++n;
        }
        const int c = columns_;
        int count = 0;
        for (int k = 0, column = 0; k < n; ++k, column = column + 1 == c ? 0 : column + 1) {
            const int r = rank[k];
            auto pair = [&](int other) {
                if (other < n && rank[other] == r)
                    moves[count++] = {index[k], index[other]};
            };
            if (column < c - 1)
                pair(k + 1);
            if (column > 0)
                pair(k + c - 1);
            pair(k + c);
            if (column < c - 1)
                pair(k + c + 1);
        }
        return count;
    }

    std::array<int, kDeckSize> rank_{};
    int columns_;
    const SolveLimits& limits_;
    LossTable& lost_;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
    std::vector<std::pair<int, int>> line_;
};

// Every card of a rank must leave with another of its rank.
bool RanksPair(const std::array<int, kDeckSize>& order, CardSet set) {
    std::array<int, kRanks> count{};
    for (CardSet rest = set; rest != 0; rest &= rest - 1)
        ++count[RankOf(order[std::countr_zero(rest)])];
    for (int n : count)
        if (n % 2 != 0)
            return false;
    return true;
}

} // namespace

CardSet InPlaySet(const GameState& state) {
    CardSet set = 0;
    for (int p = 0; p < kDeckSize; ++p)
        if (state.trjunh[p])
            set |= CardSet{1} << p;
    return set;
}

SolveResult Solve(const std::array<int, kDeckSize>& order, CardSet inPlay, int columns,
                  const SolveLimits& limits) {
    inPlay &= (CardSet{1} << kDeckSize) - 1;
    if (columns < 1)
        return {};
    if (!RanksPair(order, inPlay))
        return {Verdict::NotWinnable, {}, 0};
    // One table per thread, kept from search to search: its memory is reused, its entries not.
    thread_local LossTable lost;
    lost.Clear();
    Search search(order, columns, limits, lost);
    const bool clears = search.Clears(inPlay);
    if (search.Stopped())
        return {Verdict::Unknown, {}, search.Nodes()};
    return {clears ? Verdict::Winnable : Verdict::NotWinnable, search.Line(), search.Nodes()};
}

SolveResult Solve(const GameState& state, const SolveLimits& limits) {
    return Solve(state.trjun, InPlaySet(state), state.ColumnCount(), limits);
}

} // namespace game
