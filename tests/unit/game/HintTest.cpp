// Hints: the walk through the removable pairs, its display, and the silent stuck check.
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <gtest/gtest.h>

namespace {

using game::Cell;
using enum game::GameKind;
using test_support::ArrangeRanks;

// Three rows of Tamore with three pairs: cells 0–1 side by side, 5–9 one above the other,
// 7–10 diagonally from upper right to lower left.
const std::vector<int> kThreePairs = {0, 0, 2, 3, 4, 5, 6, 7, 8, 5, 7, 11};

// The walk counts cells row by row, four to a row in Tamore and five in Monte Carlo. `hijBefore`
// is the cell it starts from; after a find `hijAfter` is one past the pair's first cell. Started
// at 1, it finds cells 5 and 9 and leaves 6.
struct HintCase {
    const char* name;
    game::GameKind game;
    int dan;
    std::vector<int> removed; // deal-order indexes out of play
    // Ranks beyond the cells of `dan` rows fall to the stock, which is how a case puts a matching
    // card just out of reach.
    std::vector<int> ranks;   // of the cards in play, in deal order
    int hijBefore;
    bool found;
    // Written as column, then row. Where `found` is false both cells stay `{}` and are not
    // compared.
    Cell first;
    Cell second;
    // Zero after a failed search, and also when the pair's first cell is the last but one: cell 10
    // of 12 gives 0, not 11.
    int hijAfter;
};

class HintSearch : public ::testing::TestWithParam<HintCase> {};

// A search may start past the last pair and must then come round to the first, so the cases feed
// in the `hij` an earlier hint would have left.
TEST_P(HintSearch, FindsTheNextPairAndMovesOn) {
    const HintCase& c = GetParam();
    game::GameState state;
    state.game = c.game;
    state.dan = c.dan;
    for (int p : c.removed)
        state.trjunh[p] = 0;
    // `nokori` is a count kept beside the flags in `trjunh`, so the test sets both: 42 removed
    // indexes leave 10. This comes before the ranks are laid, since they go to the cards still in
    // play.
    state.nokori = 52 - static_cast<int>(c.removed.size());
    ArrangeRanks(state, c.ranks);
    state.hij = c.hijBefore;

    const auto find = state.FindHint();
    ASSERT_EQ(find.has_value(), c.found);
    EXPECT_EQ(state.hij, c.hijAfter);
    // Counted over the whole of `trm`, because looking at the two expected cells alone would miss
    // a stray mark; a failed search must leave none.
    int marks = 0;
    for (const auto& column : state.trm)
        for (game::Flag flag : column)
            marks += flag == game::kMarked;
    EXPECT_EQ(marks, c.found ? 2 : 0);
    if (find) {
        EXPECT_EQ(find->first, c.first);
        EXPECT_EQ(find->second, c.second);
        EXPECT_EQ(state.trm[c.first.column][c.first.row], game::kMarked);
        EXPECT_EQ(state.trm[c.second.column][c.second.row], game::kMarked);
    }
}

// A cell's number is its row times the row's width plus its column. Ranks at 3 and 4 thus lie
// either side of a row break in Tamore but side by side in Monte Carlo. With ten cards in play the
// third Tamore row holds just cells 8 and 9, so cell 9 has nothing to its right, while cell 5
// still has 9 below it. The names become part of the test names, so they need to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintSearch,
    ::testing::Values(
        HintCase{"EmptyTable", Tamore, 0, {}, {}, 0, false, {}, {}, 0},
        HintCase{"FirstOfThreePairs", Tamore, 3, {}, kThreePairs, 0, true, {0, 0}, {1, 0}, 1},
        HintCase{"SecondOfThreePairs", Tamore, 3, {}, kThreePairs, 1, true, {1, 1}, {1, 2}, 6},
        HintCase{"ThirdOfThreePairs", Tamore, 3, {}, kThreePairs, 6, true, {3, 1}, {2, 2}, 8},
        HintCase{"WrapsToTheFirstPair", Tamore, 3, {}, kThreePairs, 8, true, {0, 0}, {1, 0}, 1},
        HintCase{"PairInTheLastTwoCellsStartsOverNext",
                 Tamore,
                 3,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10},
                 0,
                 true,
                 {2, 2},
                 {3, 2},
                 0},
        HintCase{"NoPairAcrossARowBreak",
                 Tamore,
                 3,
                 {},
                 {0, 1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 11},
                 0,
                 false,
                 {},
                 {},
                 0},
        HintCase{"NoPairWithAStockCard",
                 Tamore,
                 2,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 4, 9, 10, 7},
                 3,
                 false,
                 {},
                 {},
                 0},
        HintCase{"ShortLastRowHasNoRightNeighbour",
                 Tamore,
                 3,
                 test_support::Indexes(10, 52),
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                 0,
                 false,
                 {},
                 {},
                 0},
        HintCase{"ShortLastRowBelow",
                 Tamore,
                 3,
                 test_support::Indexes(10, 52),
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 5},
                 0,
                 true,
                 {1, 1},
                 {1, 2},
                 6},
        HintCase{"MonteCarloRightEnd",
                 MonteCarlo,
                 2,
                 {},
                 {0, 1, 2, 3, 3, 5, 6, 7, 8, 9},
                 0,
                 true,
                 {3, 0},
                 {4, 0},
                 4}),
    [](const auto& info) { return std::string(info.param.name); });

class Hint : public test_support::FormTest {};

TEST_F(Hint, OnAnEmptyTableSaysNoCardCanBeTaken) {
    form.N8Click();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{ui::message::kNoCardCanBeTaken.source});
    EXPECT_EQ(form.state.hij, 0);
}

// The player's mark is on cell 11, the hint's pair on cells 0 and 1. The click has to show all
// three inverted, so a hint adds to the marks already there.
TEST_F(Hint, ShowsThePairInvertedWithThePlayersMarkAndLeavesTheStock) {
    Lay(Tamore, 3);
    ArrangeRanks(form.state, kThreePairs);
    form.hyouji();
    const int top = form.table.tatey;
    // Taken after the table is drawn and before the click, so the stock is compared with its look
    // before the hint.
    const platform::Surface before = form.table.Image1;
    form.state.trm[3][2] = game::kMarked;

    form.N8Click();
    EXPECT_TRUE(dialogs.asked.empty());
    using test_support::Expected;
    // Columns are 71 pixels apart, 21, 92, 163 and 234, and rows `top` apart. Cell 2 is unmarked
    // and must stay upright between the inverted cards; cell 11 is column 3 of row 2.
    EXPECT_EQ(ScreenAt(21, 21), Expected(form.state.CardAt(0), true));
    EXPECT_EQ(ScreenAt(92, 21), Expected(form.state.CardAt(1), true));
    EXPECT_EQ(ScreenAt(163, 21), Expected(form.state.CardAt(2)));
    EXPECT_EQ(ScreenAt(234, 21 + 2 * top), Expected(form.state.CardAt(11), true));
    for (int x : {416, 450, 500, 599})
        EXPECT_EQ(form.table.Image1.Pixel(x, 400), before.Pixel(x, 400)) << "stock at " << x;
    // The back buffer keeps the table with its first card at the corner.
    EXPECT_EQ(test_support::Describe(form.table.Image2.Pixel(0, 0)),
              Expected(form.state.CardAt(0), true));
}

// The second click comes 200 after the first. At 399 from the first click the mark on cell 5, from
// the second hint, still stands; one step later the marks of both hints are gone. The picture must
// then equal a full redraw, with no inverted card left behind.
TEST_F(Hint, TimeoutClearsTheMarksOfTwoHintsTogether) {
    Lay(Tamore, 3);
    ArrangeRanks(form.state, kThreePairs);
    form.N8Click();
    clock.Advance(200);
    form.N8Click();
    clock.Advance(199);
    EXPECT_EQ(form.state.trm[1][1], game::kMarked);
    clock.Advance(1);
    for (const auto& column : form.state.trm)
        for (game::Flag flag : column)
            EXPECT_EQ(flag, game::kUnmarked);
    EXPECT_FALSE(form.Timer3.Enabled());
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

struct StuckCase {
    const char* name;
    game::GameKind game;
    std::vector<int> ranks;
    const char* message; // nullptr: silent
};

// `Hint` already brings gtest's `Test` base, so the parameter comes through `WithParamInterface`;
// `TestWithParam` would bring that base in a second time.
class StuckCheck : public Hint, public ::testing::WithParamInterface<StuckCase> {};

// Unlike the hint button, `hint2` is silent when a pair exists and must change neither the marks
// nor `hij`. If it moved `hij`, the player's next hint would start from another cell.
TEST_P(StuckCheck, SpeaksOnlyWhenNoPairIsLeft) {
    const StuckCase& c = GetParam();
    // Eight cards in play, all on the table, the stock empty.
    Lay(c.game, 2, test_support::Indexes(8, 52));
    ArrangeRanks(form.state, c.ranks);
    const game::GameState before = form.state;
    form.hint2();
    if (c.message)
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(form.state.trm, before.trm);
    EXPECT_EQ(form.state.hij, before.hij);
}

// Eight cards make two full rows in Tamore, but a row of five and one of three in Monte Carlo.
// Rank 2 at cells 2 and 5 touches diagonally in Tamore; in Monte Carlo rank 3 at 3 and 7 does so,
// and rank 2 at 2 and 7 lies one above the other, within the short row.
INSTANTIATE_TEST_SUITE_P(
    Cases, StuckCheck,
    ::testing::Values(
        StuckCase{"TamoreWording",
                  Tamore,
                  {0, 1, 2, 3, 4, 5, 6, 7},
                  ui::message::kNoCardCanBeTakenKana.source},
        StuckCase{"MonteCarloWording",
                  MonteCarlo,
                  {0, 1, 2, 3, 4, 5, 6, 7},
                  ui::message::kNoCardCanBeTaken.source},
        StuckCase{"TamoreDiagonalPair", Tamore, {0, 1, 2, 3, 4, 2, 6, 7}, nullptr},
        StuckCase{"MonteCarloDiagonalPair", MonteCarlo, {0, 1, 2, 3, 4, 5, 6, 3}, nullptr},
        StuckCase{
            "ShortRowBelowIsReadWhereItHasCards", MonteCarlo, {0, 1, 2, 3, 4, 5, 6, 2}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
