// The winning move: the solver's own line when it starts on the table, else the first pair on
// the table whose remaining position the solver clears.
#include "solver/WinningMove.h"

#include "game/Partners.h"

namespace solver {

WinningMove FindWinningMove(const game::GameState& state, const SolveLimits& limits) {
    const SolveResult whole = Solve(state, limits);
    if (whole.verdict != Verdict::Winnable)
        return {whole.verdict, std::nullopt, false};
    if (whole.line.empty())
        return {Verdict::Winnable, std::nullopt, false};
    const int first = state.CellOfDealIndex(whole.line.front().first);
    const int second = state.CellOfDealIndex(whole.line.front().second);
    if (first >= 0 && second >= 0)
        return {Verdict::Winnable, std::pair{first, second}, false};
    // The line begins in the stock; a pair on the table may still keep the game winnable.
    for (const std::pair<int, int>& pair : game::TakeablePairs(state))
        if (Solve(game::AfterTaking(state, pair), limits).verdict == Verdict::Winnable)
            return {Verdict::Winnable, pair, false};
    return {Verdict::Winnable, std::nullopt, !state.StockEmpty()};
}

} // namespace solver
