// What a screen reader says of the table: the cards' names and places, the stock, and what
// each move did. Plain Japanese strings, the same for every front end.
#pragma once

#include "game/GameState.h"

#include <string>

namespace ui::spoken {

inline constexpr const char* kTableName = "場";
inline constexpr const char* kStockName = "山札";
inline constexpr const char* kNoPair = "ペアになりません";
// A card marked; the card's own name follows it wherever it is spoken.
inline constexpr const char* kMarked = "選びました";

// Rank first, since only ranks pair: 「8、ハート」, 「エース、スペード」.
std::string CardName(int code);
// 「3 行目の 2 枚目」: the row and the card's place in it, counted from 1.
std::string PlaceOf(int cell, int columns);
// 「タモレ、ゲーム番号 12345、場に 20 枚、山札 32 枚」
std::string TableDescription(const game::GameState& state);
// 「残り 32 枚」, or 「山札なし」 when it is empty.
std::string StockDescription(const game::GameState& state);

// --- What a move did ---
std::string PairTaken(const game::GameState& state);
std::string RowDealt(const game::GameState& state);
// The opening deal is told once, when its last row is down.
std::string OpeningDealt(const game::GameState& state);
std::string Hint(int firstCode, int secondCode);
std::string Undone(const game::GameState& state);
std::string Restarted(const game::GameState& state);

} // namespace ui::spoken
