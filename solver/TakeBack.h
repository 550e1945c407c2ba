// How far a lost game must go back to be winnable again: the fewest pairs of its removal record
// to undo, the position after each undo solved in turn.
#pragma once

#include "solver/Solver.h"

#include <functional>

namespace solver {

enum class TakeBackAnswer {
    StillWinnable, // the game can be won as it stands: nothing to take back
    TakeBack,      // undoing `pairs` pairs makes it winnable, and no fewer do
    LostFromStart, // not even the deal from its start can be won
    Unknown,       // a solve reached its limits before the answer
};

struct TakeBack {
    TakeBackAnswer answer = TakeBackAnswer::Unknown;
    int pairs = 0;

    bool operator==(const TakeBack&) const = default;
};

// The pairs to undo before the game can be won, trying one more at a time from none. Each
// solve runs within the limits `limitsOfEach` gives as it starts (none when it is empty), so a
// caller can give each its own time and still end the whole search by a deadline.
TakeBack FindTakeBack(const game::GameState& state,
                      const std::function<SolveLimits()>& limitsOfEach = {});

} // namespace solver
