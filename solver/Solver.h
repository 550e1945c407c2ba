// Whether a position can still be cleared, and one line of pairs that clears it: a depth-first
// search over the sets of cards in play, with every row dealt.
#pragma once

#include "game/GameState.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace solver {

enum class Verdict { Winnable, NotWinnable, Unknown };

// What may end a search before it has an answer; the defaults set no limit.
struct SolveLimits {
    std::uint64_t maxNodes = 0; // 0: no budget
    std::optional<std::chrono::steady_clock::time_point> deadline;
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    Verdict verdict = Verdict::Unknown;
    // When winnable: the pairs in the order they leave, as deal-order indexes, lower first.
    std::vector<std::pair<int, int>> line;
    std::uint64_t nodes = 0; // positions expanded
};

// Bit p of a card set stands for deal-order index p.
using CardSet = std::uint64_t;
constexpr CardSet kWholeDeck = (CardSet{1} << game::kDeckSize) - 1;

// The cards in play as a card set.
CardSet InPlaySet(const game::GameState& state);

// Solves the position of the cards in inPlay, laid out columns to a row; Unknown for a column
// count outside 1..52.
SolveResult Solve(const std::array<int, game::kDeckSize>& order, CardSet inPlay, int columns,
                  const SolveLimits& limits = {});
// The position of a game as it stands, with all its rows dealt.
SolveResult Solve(const game::GameState& state, const SolveLimits& limits = {});

// Gives back the memory this thread's searches keep for the next one (up to 32 MiB): for a
// thread that solves once in a while and then lives on.
void ReleaseSearchMemory();

} // namespace solver
