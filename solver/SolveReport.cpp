// Writes the solver's answer for a numbered deal from its start, every row dealt.
#include "solver/SolveReport.h"

#include "game/CardText.h"
#include "solver/Solver.h"

namespace solver {

std::string SolveReport(game::DealNumber number, game::GameKind game) {
    game::GameState state;
    state.game = game;
    state.NewGame(number);
    std::string text;
    for (int p = 0; p < game::kDeckSize; ++p) {
        text += game::CardText(state.trjun[p]);
        text += p + 1 < game::kDeckSize ? ' ' : '\n';
    }
    const SolveResult result = Solve(state);
    text += result.verdict == Verdict::Winnable ? "winnable\n" : "not winnable\n";
    for (const auto& [first, second] : result.line)
        text += std::to_string(first) + ' ' + std::to_string(second) + '\n';
    return text;
}

} // namespace solver
