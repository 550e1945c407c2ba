// The layout queries: table and stock counts, stock groups, and cells against deal order.
#include "game/GameState.h"

#include <gtest/gtest.h>

namespace {

using enum game::GameKind;

// Fills a plain GameState by hand and checks the counts and index conversions it derives, with no
// form or screen involved. The parameterized cases vary the game, the rows dealt (dan) and the
// cards left (nokori); the last test takes cards out of play to show that cells are numbered over
// the remaining ones.
struct LayoutCase {
    const char* name;
    game::GameKind game;
    int dan;
    int nokori;
    int tableCount;
    int stockCount;
    int stockGroups;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, CountsTableStockAndGroups) {
    const LayoutCase& c = GetParam();
    game::GameState state;
    state.game = c.game;
    state.dan = c.dan;
    state.nokori = c.nokori;
    EXPECT_EQ(state.TableCount(), c.tableCount);
    EXPECT_EQ(state.StockCount(), c.stockCount);
    EXPECT_EQ(state.StockGroups(), c.stockGroups);
    EXPECT_EQ(state.StockEmpty(), c.stockCount == 0);
}

// The table takes columns times dan, capped by nokori, and the stock gets the rest: Monte Carlo
// with 4 rows and 12 cards left holds 12, not 20. Groups round up, so 34 stock cards over Tamore's
// 4 columns make 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(LayoutCase{"TamoreBeforeTheFirstDeal", Tamore, 0, 52, 0, 52, 13},
                      LayoutCase{"MonteCarloBeforeTheFirstDeal", MonteCarlo, 0, 52, 0, 52, 11},
                      LayoutCase{"NoGameChosenCountsAsMonteCarlo", None, 0, 52, 0, 52, 11},
                      LayoutCase{"TamoreFourRowsOnePairGone", Tamore, 4, 50, 16, 34, 9},
                      LayoutCase{"MonteCarloFourRowsTwoPairsGone", MonteCarlo, 4, 48, 20, 28, 6},
                      LayoutCase{"TamoreThreeRowsOnePairGone", Tamore, 3, 50, 12, 38, 10},
                      LayoutCase{"TamoreRestart", Tamore, 3, 52, 12, 40, 10},
                      LayoutCase{"MonteCarloRestart", MonteCarlo, 3, 52, 15, 37, 8},
                      LayoutCase{"TamoreAllThirteenRows", Tamore, 13, 52, 52, 0, 0},
                      LayoutCase{"MonteCarloElevenRowsLastShort", MonteCarlo, 11, 52, 52, 0, 0},
                      LayoutCase{"TableExactlyFull", Tamore, 5, 20, 20, 0, 0},
                      LayoutCase{"ShortLastRow", MonteCarlo, 4, 12, 12, 0, 0},
                      LayoutCase{"TamoreStockOfTwo", Tamore, 12, 50, 48, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, CellsFollowTheCardsInPlay) {
    game::GameState state;
    state.game = Tamore;
    state.dan = 2;
    // With deal positions 0 to 2 out of play, cell 0 is position 3 and cell 7 is position 10. The
    // count below must agree with these flags: 52 - 3 = 49.
    for (int p : {0, 1, 2})
        state.trjunh[p] = 0;
    state.nokori = 49;
    EXPECT_EQ(state.DealIndexOfCell(0), 3);
    EXPECT_EQ(state.CellOfDealIndex(3), 0);
    EXPECT_EQ(state.DealIndexOfCell(7), 10);
    EXPECT_EQ(state.CellOfDealIndex(10), 7);
    EXPECT_EQ(state.CellOfDealIndex(11), -1) << "the first stock card";
    EXPECT_EQ(state.CellOfDealIndex(1), -1) << "a removed card";
    // Cell 48 lies beyond the 8 table cells and still has a deal index: this direction is not
    // limited by dan, while CellOfDealIndex is.
    EXPECT_EQ(state.DealIndexOfCell(48), 51);
    EXPECT_EQ(state.DealIndexOfCell(49), -1) << "the walk stops at the last card";
    // Column first, then row: 1 * 4 + 3 is cell 7, the last on the table.
    EXPECT_TRUE(state.HoldsCard({3, 1}));
    EXPECT_FALSE(state.HoldsCard({0, 2})) << "below the table";
}

} // namespace
