// A move that keeps the game winnable: a pair on the table when one does, else dealing a row,
// which never takes an option away.
#pragma once

#include "solver/Solver.h"

#include <optional>
#include <utility>

namespace solver {

struct WinningMove {
    Verdict verdict = Verdict::Unknown;
    // When winnable: the pair's cell numbers, the earlier first; none when a row is to be
    // dealt or no card is left.
    std::optional<std::pair<int, int>> pair;
    bool dealRow = false;
};

// A pair on the table after which the game can still be won, else a row to deal; the verdict
// alone when the position cannot be won or the limits stop the search first.
WinningMove FindWinningMove(const game::GameState& state, const SolveLimits& limits = {});

} // namespace solver
