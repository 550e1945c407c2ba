// The spoken texts, built from the game state, each from whole sentences of the player's
// language.
#include "a11y/SpokenText.h"

#include "game/Partners.h"
#include "game/TableCells.h"

#include <algorithm>
#include <array>

namespace a11y {

namespace {

using i18n::Arg;
using i18n::Text;
using i18n::Tr;
using i18n::TranslatableCount;

// Numbers are read as they are; only the court cards and the ace have names.
constexpr Text Number(const char* digits) {
    // Braces fill the two members directly, without Translatable, so these digits are not marked
    // for the translators.
    return {nullptr, digits};
}

// Indexed by game::RankOf, so the order is fixed: 0 is the ace, 9 the "10", 12 the king. Moving an
// entry would rename cards without any error.
constexpr std::array<Text, game::kRanks> kRankNames = {Translatable("Card", "エース"),
                                                       Number("2"),
                                                       Number("3"),
                                                       Number("4"),
                                                       Number("5"),
                                                       Number("6"),
                                                       Number("7"),
                                                       Number("8"),
                                                       Number("9"),
                                                       Number("10"),
                                                       Translatable("Card", "ジャック"),
                                                       Translatable("Card", "クイーン"),
                                                       Translatable("Card", "キング")};
// Indexed by game::SuitOf, so this order has to follow the suit numbers: 0 spades, 1 clubs, 2
// diamonds, 3 hearts.
constexpr std::array<Text, game::kSuits> kSuitNames = {
    Translatable("Card", "スペード"), Translatable("Card", "クラブ"),
    Translatable("Card", "ダイヤ"), Translatable("Card", "ハート")};

// Two items of a spoken list: a card and its place, a game and its number.
std::string Listed(std::string_view first, std::string_view second) {
    // The separator is a translatable text itself, so a language can choose its own mark and even
    // the order of the two. Longer lists come from nesting, as in TableDescription.
    return Arg(Tr(Translatable("Spoken", "%1、%2")), {first, second});
}

std::string Counts(const game::GameState& state) {
    return Arg(Tr(Translatable("Spoken", "場に %1 枚、山札 %2 枚")),
               {std::to_string(state.TableCount()), std::to_string(state.StockCount())});
}

// A pair shown on the table, both cards with their places.
std::string Pair(Text shownAs, const game::GameState& state, int firstCell, int secondCell) {
    // Cards and places are both read from the state passed in, so the two cells must still hold
    // the pair there.
    return Arg(Tr(shownAs), {CardAndPlace(state, firstCell), CardAndPlace(state, secondCell)});
}

// What a move did, and how the table stands after it.
std::string Done(Text what, const game::GameState& state) {
    // The text needs a %1, which takes the counts. They are read from the state at once, so call
    // this after the move has been applied, or the old counts are spoken.
    return Arg(Tr(what), {Counts(state)});
}

} // namespace

// The column count has to come from the same state as the card, since the same cell lies in
// another row when the table is wider.
std::string CardAndPlace(const game::GameState& state, int cell) {
    return Listed(CardName(state.CardAt(cell)), PlaceOf(cell, state.ColumnCount()));
}

// A code whose rank or suit falls outside the two name tables makes at() throw std::out_of_range.
// Rank 6 with suit 1 gives 「7、クラブ」.
std::string CardName(int code) {
    return Arg(Tr(Translatable("Card", "%1、%2")),
               {Tr(kRankNames.at(game::RankOf(code))), Tr(kSuitNames.at(game::SuitOf(code)))});
}

std::string PlaceOf(int cell, int columns) {
    const game::Cell place = game::CellAt(cell, columns);
    // CellAt counts from 0 and speech from 1: on a table of four columns cell 5 is row 1, column
    // 1, spoken as 「2 行目の 2 枚目」.
    return Arg(Tr(Translatable("Spoken", "%1 行目の %2 枚目")),
               {std::to_string(place.row + 1), std::to_string(place.column + 1)});
}

std::string TableDescription(const game::GameState& state) {
    // Built from the back: the counts first, then the game number put before them, then the name
    // of the game before both.
    std::string words = Counts(state);
    // A deal number of 0 means there is none to tell, and the number is left out.
    if (state.dealNumber != 0)
        words = Listed(
            Arg(Tr(Translatable("Spoken", "ゲーム番号 %1")), {std::to_string(state.dealNumber)}),
            words);
    switch (state.game) {
    case game::GameKind::Tamore:
        return Listed(Tr(Translatable("Spoken", "タモレ")), words);
    case game::GameKind::MonteCarlo:
        return Listed(Tr(Translatable("Spoken", "モンテカルロ")), words);
    // With no game chosen nothing goes in front, and the words are returned as they stand.
    case game::GameKind::None:
        break;
    }
    return words;
}

std::string StockDescription(const game::GameState& state) {
    const int stock = state.StockCount();
    // An empty stock has a phrase of its own, so that 「残り 0 枚」 is never spoken.
    return stock == 0 ? Tr(Translatable("Spoken", "山札なし"))
                      : Arg(Tr(Translatable("Spoken", "残り %1 枚")), {std::to_string(stock)});
}

std::string PairTaken(const game::GameState& state) {
    return Done(Translatable("Spoken", "ペアを取りました。%1"), state);
}

std::string RowDealt(const game::GameState& state) {
    return Done(Translatable("Spoken", "1 行配りました。%1"), state);
}

std::string OpeningDealt(const game::GameState& state) {
    // Done has no place for a count, so this calls Tr itself. Tr fills %n from the rows dealt and
    // picks the plural form; Arg then fills %1 with the counts.
    return Arg(Tr(TranslatableCount("Spoken", "%n 行配りました。%1"), state.dan), {Counts(state)});
}

std::string Hint(const game::GameState& state, int firstCell, int secondCell) {
    return Pair(Translatable("Spoken", "ヒント：%1 と %2"), state, firstCell, secondCell);
}

std::string WinningMove(const game::GameState& state, int firstCell, int secondCell) {
    return Pair(Translatable("Spoken", "勝てる手：%1 と %2"), state, firstCell, secondCell);
}

std::string Undone(const game::GameState& state) {
    return Done(Translatable("Spoken", "元に戻しました。%1"), state);
}

std::string Restarted(const game::GameState& state) {
    return Done(Translatable("Spoken", "ゲームをやり直しました。%1"), state);
}

// The stop goes only between the two and none is added at the end, so results can be chained, as
// Row does.
std::string Sentences(std::string_view first, std::string_view second) {
    return Arg(Tr(Translatable("Spoken", "%1。%2")), {first, second});
}

std::string Row(const game::GameState& state, int cell) {
    const int columns = state.ColumnCount();
    const int row = game::CellAt(cell, columns).row;
    // The last row may be short: with 18 cards in four columns, row 4 runs from cell 16 up to 18,
    // not 20.
    const int end = std::min((row + 1) * columns, state.TableCount());
    std::string cards;
    // The first card starts the list alone; joining it to the empty string would put a stop in
    // front.
    for (int card = row * columns; card < end; ++card)
        cards = card == row * columns ? CardName(state.CardAt(card))
                                      : Sentences(cards, CardName(state.CardAt(card)));
    return Arg(Tr(Translatable("Spoken", "%1 行目：%2")), {std::to_string(row + 1), cards});
}

std::string Stock(const game::GameState& state) {
    return Listed(Tr(kStockName), StockDescription(state));
}

std::string Summary(const game::GameState& state) {
    // Counted once, for both the choice of phrase and the plural form.
    const int pairs = game::TakeablePairCount(state);
    return Listed(TableDescription(state),
                  pairs == 0 ? Tr(Translatable("Spoken", "取れるペアなし"))
                             : Tr(TranslatableCount("Spoken", "取れるペア %n 組"), pairs));
}

} // namespace a11y
