// A recorded game as the database's row holds it, read back as untrusted input: a row is a
// game only when it would make a history line that the history's reader takes.
#pragma once

#include "record/GameHistory.h"
#include "store/Database.h"

#include <optional>

namespace store {

// The columns every query of games selects, in this order.
constexpr char kGameColumns[] = "ended, game, deal, pairs, won, could_win, demo, winnable_only";

// Binds a game to the columns above, from `first` on.
void BindGame(Statement& statement, int first, const record::FinishedGame& finished);
// The game of a row selected with kGameColumns from `first` on; nothing for a row that no
// version of the program writes.
std::optional<record::FinishedGame> GameOfRow(const Statement& row, int first);

} // namespace store
