// The game on the table as the record of games sees it: how many pairs it has had out at once,
// and whether it is in the history already. The form tells it when a pair leaves and when a new
// deal replaces the game; it tells its listener once, when a game ends.
#pragma once

#include "game/GameState.h"
#include "record/GameHistory.h"
#include "saved/SavedGame.h"

#include <cstdint>
#include <functional>

namespace record {

// The solver's budget for noting whether a lost game's deal could have been won.
constexpr std::uint64_t kRecordSolveNodes = 500'000;

// How far the game on the table has come, kept with it: the most pairs out at once since the
// deal, whether it is in the history already (won, then taken back), whether the demo played
// any of it and whether it was dealt as a game that can be won. It is counted once, when it
// ends, if a pair was ever taken.
using GameProgress = saved::RecordFields;

// A fresh identity for a new deal, never 0.
std::uint64_t NewGameIdentity();

// A game that has ended: its history line, whose lost games have not yet been asked whether
// their deal could be won, and the deal to ask about.
struct EndedGame {
    FinishedGame finished;
    std::uint64_t identity = 0;
    std::array<int, game::kDeckSize> order{};
    int columns = 4;
};

class GameRecord {
public:
    // Told at once when a game ends: won when its last pair leaves, lost when a new deal
    // replaces it unwon, in both cases only if a pair was ever taken. The progress already
    // says counted when it is told.
    std::function<void(const EndedGame&)> GameEnded;

    const GameProgress& Progress() const { return progress_; }
    // A kept game's progress, as it was; one kept without an identity is given one.
    void Restore(const GameProgress& progress);

    // After a pair has left `state`.
    void PairTaken(const game::GameState& state);
    // Before a new deal replaces the game on `state`; the next game starts from nothing, marked
    // as dealt only among games that can be won when `winnableOnly`.
    void DealReplaced(const game::GameState& state, bool winnableOnly = false);
    // When the game can go no further (the stock empty, no pair left): counted lost at once,
    // and counted again, in the same one row, if it is taken back and ends otherwise.
    void GameStuck(const game::GameState& state);
    // The demo is taking a pair of this game: it is never the player's win.
    void DemoPlayed() { progress_.demo = true; }

private:
    void End(const game::GameState& state, bool won);
    EndedGame Ended(const game::GameState& state, bool won) const;

    GameProgress progress_;
};

// Whether the deal could have been won from its start, within kRecordSolveNodes: a deal too
// hard for the budget (a tenth of a second or so) is noted as unknown, never guessed. Meant
// for a thread other than the window's.
CouldWin CouldWinFromStart(const EndedGame& ended);

} // namespace record
