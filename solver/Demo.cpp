// The demo plays as a player would: a pair on the table whenever one keeps the game winnable,
// a row from the stock only when none does, each move the winning move of the position the
// last one left.
#include "solver/Demo.h"

#include "game/Partners.h"
#include "solver/WinningMove.h"

namespace solver {

DemoPlan PlanDemo(const game::GameState& state, const SolveLimits& limits) {
    DemoPlan plan{Verdict::Winnable, {}};
    game::GameState position = state;
    while (position.nokori > 0) {
        const WinningMove move = FindWinningMove(position, limits);
        if (move.verdict != Verdict::Winnable)
            return {move.verdict, {}};
        if (move.pair) {
            plan.moves.push_back({move.pair});
            position = game::AfterTaking(position, *move.pair);
        } else if (move.dealRow && position.DealRow()) {
            plan.moves.push_back({});
        } else {
            // A winnable position always has a move; without one the answer is not to be trusted.
            return {Verdict::Unknown, {}};
        }
    }
    return plan;
}

} // namespace solver
