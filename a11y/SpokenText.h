// What a screen reader says of the table: the cards' names and places, the stock, and what
// each move did. Plain strings in the player's language, the same for every front end.
#pragma once

#include "game/GameState.h"
#include "i18n/Translation.h"

#include <string>

namespace a11y {

using i18n::Translatable;

inline constexpr i18n::Text kTableName = Translatable("Spoken", "場");
inline constexpr i18n::Text kStockName = Translatable("Spoken", "山札");
inline constexpr i18n::Text kNoPair = Translatable("Spoken", "ペアになりません");
// A card marked; the card's own name follows it wherever it is spoken.
inline constexpr i18n::Text kMarked = Translatable("Spoken", "選びました");
// Escape: the marks taken off the table.
inline constexpr i18n::Text kUnmarked = Translatable("Spoken", "選択を解除しました");
// The partner key on a card that pairs with none, and the next-card key on a table without a
// pair.
inline constexpr i18n::Text kNoPartner = Translatable("Spoken", "相手なし");
inline constexpr i18n::Text kNoTakeableCard = Translatable("Spoken", "取れるカードなし");

// What a move did, for a screen reader, spoken on the card under the cursor. Words that name
// that card and its place stand in for its own name and place, so that nothing is said twice.
struct Announcement {
    std::string words;
    bool namesPlace = false;
};

// Rank first, since only ranks pair: 「8、ハート」, 「エース、スペード」.
std::string CardName(int code);
// 「3 行目の 2 枚目」: the row and the card's place in it, counted from 1.
std::string PlaceOf(int cell, int columns);
// 「7、クラブ、2 行目の 1 枚目」: the card on the table at a cell, and its place.
std::string CardAndPlace(const game::GameState& state, int cell);
// 「タモレ、ゲーム番号 12345、場に 20 枚、山札 32 枚」
std::string TableDescription(const game::GameState& state);
// 「残り 32 枚」, or 「山札なし」 when it is empty.
std::string StockDescription(const game::GameState& state);

// --- What a move did ---
std::string PairTaken(const game::GameState& state);
std::string RowDealt(const game::GameState& state);
// The opening deal is told once, when its last row is down.
std::string OpeningDealt(const game::GameState& state);
// Both cards of a pair with their places, the cursor's first:
// 「ヒント：7、クラブ、2 行目の 1 枚目 と 7、スペード、3 行目の 2 枚目」.
std::string Hint(const game::GameState& state, int firstCell, int secondCell);
std::string WinningMove(const game::GameState& state, int firstCell, int secondCell);
std::string Undone(const game::GameState& state);
std::string Restarted(const game::GameState& state);

// One sentence after another: what a move did, then the name of the card it was spoken on.
std::string Sentences(std::string_view first, std::string_view second);

// --- Read-outs on demand ---
// The row of a card, left to right: 「2 行目：7、クラブ。8、ハート」.
std::string Row(const game::GameState& state, int cell);
// 「山札、残り 32 枚」
std::string Stock(const game::GameState& state);
// The table in one line, the pairs that can be taken last:
// 「タモレ、ゲーム番号 12345、場に 16 枚、山札 36 枚、取れるペア 2 組」.
std::string Summary(const game::GameState& state);

} // namespace a11y
