// The judgement: which marked cells make a pair, the removal and its record, t2k, and undo.
#include "game/GameState.h"
#include "tests/support/Arrange.h"

#include <gtest/gtest.h>

namespace {

using game::Cell;
using game::GameKind;
using enum game::GameKind;

// Sets just the kind and the number of rows. The other fields keep their defaults, with all 52
// cards in play, so at first a card's deal index equals its cell number.
game::GameState Dealt(GameKind kind, int dan) {
    game::GameState state;
    state.game = kind;
    state.dan = dan;
    return state;
}

// Sets marks without clearing earlier ones, so calls add up; a cell named twice still carries one
// mark.
void Mark(game::GameState& state, std::initializer_list<Cell> cells) {
    for (const Cell& cell : cells)
        state.trm[cell.column][cell.row] = game::kMarked;
}

struct PairCase {
    const char* name;
    game::GameKind game;
    int dan;
    std::vector<Cell> marks;
    bool touching;
    Cell first;
    Cell second;
};

class MarkedPair : public ::testing::TestWithParam<PairCase> {};

// No ranks are arranged here: `FindMarkedPair` goes by the place of the marks alone, and whether
// the cards match is left to `PairMatches`.
TEST_P(MarkedPair, IsFoundOnlyWhenTheCellsTouch) {
    const PairCase& c = GetParam();
    game::GameState state = Dealt(c.game, c.dan);
    // Marked one at a time because an `initializer_list` cannot be made from a vector.
    for (const Cell& cell : c.marks)
        Mark(state, {cell});
    const auto pair = state.FindMarkedPair();
    ASSERT_EQ(pair.has_value(), c.touching);
    if (pair) {
        EXPECT_EQ(pair->first, c.first);
        EXPECT_EQ(pair->second, c.second);
    }
}

// In Tamore, columns 3 and 0 of neighbouring rows are cells 3 and 4, next to each other in the
// deal but at opposite ends of the table. Thirteen rows of four use up the 52 cards, so for a mark
// in row 12 there is no further row to look into.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkedPair,
    ::testing::Values(
        PairCase{"SameCardTwiceLeavesOneMark", Tamore, 4, {{1, 1}}, false, {}, {}},
        PairCase{"TamoreRowBreakDoesNotTouch", Tamore, 4, {{3, 0}, {0, 1}}, false, {}, {}},
        PairCase{
            "MonteCarloFourthAndFifthTouch", MonteCarlo, 4, {{3, 0}, {4, 0}}, true, {3, 0}, {4, 0}},
        PairCase{"LowerLeft", Tamore, 4, {{1, 0}, {0, 1}}, true, {1, 0}, {0, 1}},
        PairCase{"Below", MonteCarlo, 4, {{2, 1}, {2, 2}}, true, {2, 1}, {2, 2}},
        PairCase{"LowerRight", Tamore, 4, {{0, 2}, {1, 3}}, true, {0, 2}, {1, 3}},
        PairCase{"TwoApartInARow", MonteCarlo, 4, {{0, 0}, {2, 0}}, false, {}, {}},
        PairCase{"TwoRowsApart", Tamore, 4, {{1, 0}, {1, 2}}, false, {}, {}},
        PairCase{"LastRowOfTamoreHasNoRowBelow", Tamore, 13, {{2, 12}}, false, {}, {}},
        PairCase{"LastRowsOfTamoreTouch", Tamore, 13, {{3, 11}, {2, 12}}, true, {3, 11}, {2, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells 0 and 1 both hold rank 5, cell 2 holds rank 7. With two rows of four, cell {0, 2} would be
// index 8, which is still in the stock, so it has to be refused even though the deck has a card
// there.
TEST(Judgement, EqualRanksOfAnySuitMatchAndOthersDoNot) {
    game::GameState state = Dealt(Tamore, 2);
    test_support::ArrangeRanks(state, {5, 5, 7, 8, 9, 10, 11, 12});
    EXPECT_TRUE(state.PairMatches({{0, 0}, {1, 0}}));
    EXPECT_NE(state.CardAt(0), state.CardAt(1)) << "the suits differ";
    EXPECT_FALSE(state.PairMatches({{1, 0}, {2, 0}}));
    EXPECT_FALSE(state.PairMatches({{0, 0}, {0, 2}})) << "a cell without a card never matches";
}

// `record` is the two deal indexes, each padded to two digits. In these cases `t2k` is 1 plus one
// for each removed card in column 3 or beyond of the last row.
struct RemovalCase {
    const char* name;
    game::GameKind game;
    int dan;
    Cell first;
    Cell second;
    const char* record;
    int t2k;
};

class Removal : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, RecordsTheIndexesAndCountsTheHoles) {
    const RemovalCase& c = GetParam();
    game::GameState state = Dealt(c.game, c.dan);
    // A value other than zero, so that the check below proves the removal sets the hint walk back
    // to the start.
    state.hij = 7;
    const game::Removal removal = state.RemovePair({c.first, c.second});
    EXPECT_EQ(state.kiroku, c.record);
    EXPECT_EQ(removal.t2k, c.t2k);
    EXPECT_EQ(removal.first, c.first);
    EXPECT_EQ(removal.second, c.second);
    EXPECT_EQ(state.nokori, 50);
    EXPECT_EQ(state.hij, 0);
    // `std::stoi` reads base ten by default, so "08" gives 8 in spite of the zero in front.
    EXPECT_EQ(state.trjunh[std::stoi(state.kiroku.substr(0, 2))], 0);
    EXPECT_EQ(state.trjunh[std::stoi(state.kiroku.substr(2, 2))], 0);
}

// Index 18 is row 3, column 3 in rows of five. With 19 beside it both count, giving 3; 14 and 19
// share column 4, but 14 is in row 2, so the result is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Removal,
    ::testing::Values(
        RemovalCase{"IndexesThreeAndEight", MonteCarlo, 4, {3, 0}, {3, 1}, "0308", 1},
        RemovalCase{"IndexesTwelveAndSeventeen", MonteCarlo, 4, {2, 2}, {2, 3}, "1217", 1},
        RemovalCase{"IndexesNineAndTen", Tamore, 4, {1, 2}, {2, 2}, "0910", 1},
        RemovalCase{"TamoreLastCellCounts", Tamore, 4, {2, 3}, {3, 3}, "1415", 2},
        RemovalCase{"MonteCarloBothAtTheRightEnd", MonteCarlo, 4, {3, 3}, {4, 3}, "1819", 3},
        RemovalCase{"MonteCarloColumnThreeCounts", MonteCarlo, 4, {2, 3}, {3, 3}, "1718", 2},
        RemovalCase{"MonteCarloOnlyTheLastRowCounts", MonteCarlo, 4, {4, 2}, {4, 3}, "1419", 2},
        RemovalCase{"FirstRow", MonteCarlo, 4, {0, 0}, {1, 0}, "0001", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells and deal indexes part once a pair is gone, and the record must hold indexes for undo to
// find the right cards.
TEST(Undo, TakesThePairsBackInReverseOrder) {
    game::GameState state = Dealt(MonteCarlo, 4);
    state.RemovePair({{3, 0}, {3, 1}}); // indexes 3 and 8
    // Index 12 now lies in cell 10, index 17 in cell 15.
    ASSERT_EQ(state.CellOfDealIndex(12), 10);
    // Cells 10 and 15. With two earlier cards gone these hold indexes 12 and 17, so "1217" is
    // added to the record, not "1015".
    state.RemovePair({{0, 2}, {0, 3}});
    ASSERT_EQ(state.kiroku, "03081217");
    ASSERT_EQ(state.nokori, 48);

    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.kiroku, "0308");
    EXPECT_EQ(state.nokori, 50);
    EXPECT_EQ(state.trjunh[12], 1);
    EXPECT_EQ(state.trjunh[17], 1);
    // The older pair stays out of play: one undo takes back just the last four digits.
    EXPECT_EQ(state.trjunh[3], 0);

    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.kiroku, "");
    EXPECT_EQ(state.nokori, 52);
    EXPECT_EQ(state.trjunh[3], 1);
    EXPECT_EQ(state.trjunh[8], 1);

    // With the record empty, undo reports false and must not raise `nokori` above 52.
    const game::GameState before = state;
    EXPECT_FALSE(state.Undo());
    EXPECT_EQ(state.nokori, before.nokori);
    EXPECT_EQ(state.trjunh, before.trjunh);
}

} // namespace
