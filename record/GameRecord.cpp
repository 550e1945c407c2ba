// Counting each game once, when it ends.
#include "record/GameRecord.h"

#include "game/RemovalRecord.h"
#include "solver/Solver.h"

#include <algorithm>
#include <random>

namespace record {

// Each thread seeds its own generator once, from two device draws joined into one 64-bit seed, so
// calls need no lock.
std::uint64_t NewGameIdentity() {
    static thread_local std::mt19937_64 random{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    // Kept within SQLite's signed integers, and never 0.
    return (random() >> 1) | 1;
}

void GameRecord::Restore(const GameProgress& progress) {
    progress_ = progress;
    // Identity 0 means none was given yet; a restored game that has one keeps it, so later reports
    // still name the same game.
    if (progress_.identity == 0)
        progress_.identity = NewGameIdentity();
}

// Reports a loss without setting counted, so play may go on: a later win or a replaced deal
// reports the game again under the same identity.
void GameRecord::GameStuck(const game::GameState& state) {
    if (progress_.mostPairs > 0 && !progress_.counted && GameEnded)
        GameEnded(Ended(state, false));
}

void GameRecord::PairTaken(const game::GameState& state) {
    // Keeps the peak: if 10 pairs were out and the record now holds 8, mostPairs stays 10.
    progress_.mostPairs = std::max(progress_.mostPairs, game::RecordedPairs(state.kiroku));
    if (state.nokori == 0 && !progress_.counted)
        End(state, true);
}

// The state passed must still be the deal being left, since End takes its number, order and
// columns from it. A game with no pair taken goes unreported.
void GameRecord::DealReplaced(const game::GameState& state, bool winnableOnly) {
    if (progress_.mostPairs > 0 && !progress_.counted)
        End(state, false);
    progress_ = {};
    progress_.winnableOnly = winnableOnly;
    progress_.identity = NewGameIdentity();
}

void GameRecord::End(const game::GameState& state, bool won) {
    // Set before the handler runs, so a call back into this object cannot count the game twice.
    progress_.counted = true;
    if (GameEnded)
        GameEnded(Ended(state, won));
}

EndedGame GameRecord::Ended(const game::GameState& state, bool won) const {
    EndedGame ended;
    ended.identity = progress_.identity;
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
    return ended;
}

// Solves the full deck in its dealt order, whatever was played; a search without a verdict within
// kRecordSolveNodes gives Unknown.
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
