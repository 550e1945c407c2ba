// A recorded game as the database's row holds it, read back as untrusted input: a row is a
// game only when it would make a history line that the history's reader takes.
#pragma once

#include "record/GameHistory.h"
#include "store/Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace store {

// The columns every query of games selects, in this order.
constexpr char kGameColumns[] = "ended, game, deal, pairs, won, could_win, demo, winnable_only";

// A row's columns as the database gives them, before any check.
struct GameRow {
    std::string ended;
    std::string game;
    std::int64_t deal = 0;
    std::int64_t pairs = 0;
    std::int64_t won = 0;
    std::int64_t couldWin = 0;
    std::int64_t demo = 0;
    std::int64_t winnableOnly = 0;
};

// Binds a game to the columns above, from `first` on.
void BindGame(Statement& statement, int first, const record::FinishedGame& finished);
// The columns of a row selected with kGameColumns, from `first` on.
GameRow RowOf(const Statement& row, int first);
// The game of a row; nothing for a row that no version of the program writes.
std::optional<record::FinishedGame> GameOfRow(const GameRow& row);
inline std::optional<record::FinishedGame> GameOfRow(const Statement& row, int first) {
    return GameOfRow(RowOf(row, first));
}

// A game's identity as SQLite's signed 64-bit integer holds it, bit for bit.
inline std::int64_t AsRow(std::uint64_t identity) {
    return static_cast<std::int64_t>(identity);
}

} // namespace store
