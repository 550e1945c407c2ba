// Writes the solver's answer for a numbered deal from its start, every row dealt.
#include "game/SolveReport.h"

#include "game/CardText.h"
#include "game/Solver.h"

namespace game {

std::string SolveReport(DealNumber number, int game) {
    GameState state;
    state.game = game;
    state.NewGame(number);
    std::string text;
    for (int p = 0; p < kDeckSize; ++p) {
        text += CardText(state.trjun[p]);
        text += p + 1 < kDeckSize ? ' ' : '\n';
    }
    const SolveResult result = Solve(state);
    text += result.verdict == Verdict::Winnable ? "winnable\n" : "not winnable\n";
    for (const auto& [first, second] : result.line)
        text += std::to_string(first) + ' ' + std::to_string(second) + '\n';
    return text;
}

} // namespace game
