// The demo's way through a position: the moves that clear it, each pair at the cells it will
// have then, and a row dealt only when no pair on the table keeps the game winnable.
#pragma once

#include "solver/Solver.h"

#include <optional>
#include <utility>
#include <vector>

namespace solver {

struct DemoMove {
    // The pair's cell numbers, the earlier first; none: deal a row.
    std::optional<std::pair<int, int>> pair;

    bool operator==(const DemoMove&) const = default;
};

struct DemoPlan {
    Verdict verdict = Verdict::Unknown;
    // When winnable, the moves that clear the table, in order; else none.
    std::vector<DemoMove> moves;
};

// The limits hold for each of the position's solves; a deadline for them all.
DemoPlan PlanDemo(const game::GameState& state, const SolveLimits& limits = {});

} // namespace solver
