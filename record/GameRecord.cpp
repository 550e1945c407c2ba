// Counting each game once, when it ends.
#include "record/GameRecord.h"

#include "game/RemovalRecord.h"
#include "solver/Solver.h"

#include <algorithm>

namespace record {

void GameRecord::PairTaken(const game::GameState& state) {
    progress_.mostPairs = std::max(progress_.mostPairs, game::RecordedPairs(state.kiroku));
    if (state.nokori == 0 && !progress_.counted)
        End(state, true);
}

void GameRecord::DealReplaced(const game::GameState& state, bool winnableOnly) {
    if (progress_.mostPairs > 0 && !progress_.counted)
        End(state, false);
    progress_ = {};
    progress_.winnableOnly = winnableOnly;
}

void GameRecord::End(const game::GameState& state, bool won) {
    progress_.counted = true;
    if (!GameEnded)
        return;
    EndedGame ended;
    ended.finished = {.when = "",
                      .game = state.game,
                      .deal = state.dealNumber,
                      .pairs = won ? game::kDeckSize / 2 : progress_.mostPairs,
                      .won = won,
                      .couldWin = CouldWin::NotAsked,
                      .demo = progress_.demo,
                      .winnableOnly = progress_.winnableOnly};
    ended.order = state.trjun;
    ended.columns = state.ColumnCount();
    GameEnded(ended);
}

CouldWin CouldWinFromStart(const EndedGame& ended) {
    solver::SolveLimits limits;
    limits.maxNodes = kRecordSolveNodes;
    switch (solver::Solve(ended.order, solver::kWholeDeck, ended.columns, limits).verdict) {
    case solver::Verdict::Winnable:
        return CouldWin::Yes;
    case solver::Verdict::NotWinnable:
        return CouldWin::No;
    case solver::Verdict::Unknown:
        break;
    }
    return CouldWin::Unknown;
}

} // namespace record
