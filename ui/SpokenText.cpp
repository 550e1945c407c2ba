// The spoken texts, built from the game state.
#include "ui/SpokenText.h"

#include "game/Partners.h"
#include "game/TableCells.h"

#include <algorithm>
#include <array>

namespace ui::spoken {

namespace {

// Indexed by game::RankOf, so the order must follow the rank numbers, from エース at 0 to キング at 12.
// A name dropped from the list would still compile and leave a null pointer at the end for
// CardName to build a string from.
constexpr std::array<const char*, game::kRanks> kRankNames = {
    "エース", "2", "3", "4", "5", "6", "7", "8", "9", "10", "ジャック", "クイーン", "キング"};
constexpr std::array<const char*, game::kSuits> kSuitNames = {"スペード", "クラブ", "ダイヤ",
                                                              "ハート"};

// An empty stock is spoken here as 山札 0 枚; only StockDescription has separate words for it.
std::string Counts(const game::GameState& state) {
    return "場に " + std::to_string(state.TableCount()) + " 枚、山札 " +
           std::to_string(state.StockCount()) + " 枚";
}

// A pair shown on the table, both cards with their places, after what showed it.
std::string Pair(const char* shownBy, const game::GameState& state, int firstCell, int secondCell) {
    return shownBy + CardAndPlace(state, firstCell) + " と " + CardAndPlace(state, secondCell);
}

} // namespace

std::string CardAndPlace(const game::GameState& state, int cell) {
    return CardName(state.CardAt(cell)) + "、" + PlaceOf(cell, state.ColumnCount());
}

std::string CardName(int code) {
    // A code whose rank or suit falls outside the tables makes at throw std::out_of_range. The
    // first name becomes a std::string because two plain character pointers cannot be added.
    return std::string(kRankNames.at(game::RankOf(code))) + "、" +
           kSuitNames.at(game::SuitOf(code));
}

std::string PlaceOf(int cell, int columns) {
    // Cells run along the rows from 0 and are spoken from 1: with 10 columns, cell 21 is row 2,
    // column 1, and is read as 3 行目の 2 枚目.
    const game::Cell place = game::CellAt(cell, columns);
    return std::to_string(place.row + 1) + " 行目の " + std::to_string(place.column + 1) + " 枚目";
}

std::string TableDescription(const game::GameState& state) {
    // Deal number 0 is left out of the sentence altogether.
    const std::string deal =
        state.dealNumber == 0 ? "" : "ゲーム番号 " + std::to_string(state.dealNumber) + "、";
    switch (state.game) {
    case 1:
        return "タモレ、" + deal + Counts(state);
    case 2:
        return "モンテカルロ、" + deal + Counts(state);
    default:
        return deal + Counts(state);
    }
}

std::string StockDescription(const game::GameState& state) {
    const int stock = state.StockCount();
    return stock == 0 ? "山札なし" : "残り " + std::to_string(stock) + " 枚";
}

// The counts are read from the state as it stands, so this must be called after the pair is
// removed, as hanbetu does.
std::string PairTaken(const game::GameState& state) {
    return "ペアを取りました。" + Counts(state);
}

std::string RowDealt(const game::GameState& state) {
    return "1 行配りました。" + Counts(state);
}

std::string OpeningDealt(const game::GameState& state) {
    return std::to_string(state.dan) + " 行配りました。" + Counts(state);
}

std::string Hint(const game::GameState& state, int firstCell, int secondCell) {
    return Pair("ヒント：", state, firstCell, secondCell);
}

std::string WinningMove(const game::GameState& state, int firstCell, int secondCell) {
    return Pair("勝てる手：", state, firstCell, secondCell);
}

std::string Undone(const game::GameState& state) {
    return "元に戻しました。" + Counts(state);
}

std::string Restarted(const game::GameState& state) {
    return "ゲームをやり直しました。" + Counts(state);
}

std::string Row(const game::GameState& state, int cell) {
    const int columns = state.ColumnCount();
    const int row = game::CellAt(cell, columns).row;
    std::string words = std::to_string(row + 1) + " 行目：";
    // The last row may be short. With 10 columns and 23 cards, cell 21 lies in row 2, whose end is
    // 23 and not 30, so cards 20 to 22 are read.
    const int end = std::min((row + 1) * columns, state.TableCount());
    for (int card = row * columns; card < end; ++card)
        words += (card > row * columns ? "。" : "") + CardName(state.CardAt(card));
    return words;
}

std::string Summary(const game::GameState& state) {
    const int pairs = game::TakeablePairCount(state);
    return TableDescription(state) +
           (pairs == 0 ? "、取れるペアなし" : "、取れるペア " + std::to_string(pairs) + " 組");
}

} // namespace ui::spoken
