// The winning move, replayed: from the opening of a deal that can be won, every move it gives
// is legal and leaves a position the solver still clears, and following it wins the game.
#include "solver/WinningMove.h"

#include "game/Partners.h"
#include "tests/support/Arrange.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using enum game::GameKind;

using solver::Verdict;
using test_support::Opening;

// Eight cards in play, of these ranks: one row of Tamore on the table, the rest in the stock.
game::GameState RowAndStock(const std::vector<int>& ranks) {
    game::GameState state;
    state.game = Tamore;
    state.dan = 1;
    state.trjunh.fill(0);
    for (std::size_t p = 0; p < ranks.size(); ++p)
        state.trjunh[p] = 1;
    state.nokori = static_cast<int>(ranks.size());
    test_support::ArrangeRanks(state, ranks);
    return state;
}

struct DealCase {
    const char* name;
    game::DealNumber deal;
    game::GameKind game;
};

class FollowingTheWinningMove : public ::testing::TestWithParam<DealCase> {};

TEST_P(FollowingTheWinningMove, KeepsTheGameWinnableToItsEnd) {
    game::GameState state = Opening(GetParam().deal, GetParam().game);
    int pairs = 0;
    int deals = 0;
    while (state.nokori > 0) {
        const solver::WinningMove move = solver::FindWinningMove(state);
        ASSERT_EQ(move.verdict, Verdict::Winnable) << "after " << pairs << " pairs";
        if (move.pair) {
            const auto [first, second] = *move.pair;
            ASSERT_LT(first, second);
            const auto partners = game::PartnersOf(state, first);
            ASSERT_NE(std::find(partners.begin(), partners.end(), second), partners.end())
                << "cells " << first << " and " << second << " are no pair on the table";
            EXPECT_FALSE(move.dealRow);
            state.RemovePair({state.CellAt(first), state.CellAt(second)});
            ++pairs;
        } else {
            ASSERT_TRUE(move.dealRow) << "no move with " << state.nokori << " cards left";
            ASSERT_TRUE(state.DealRow());
            ++deals;
        }
        ASSERT_EQ(solver::Solve(state).verdict, Verdict::Winnable);
        ASSERT_LE(pairs + deals, 26 + 13);
    }
    EXPECT_EQ(pairs, 26);
    const solver::WinningMove done = solver::FindWinningMove(state);
    EXPECT_EQ(done.verdict, Verdict::Winnable);
    EXPECT_FALSE(done.pair);
    EXPECT_FALSE(done.dealRow);
}

INSTANTIATE_TEST_SUITE_P(Deals, FollowingTheWinningMove,
                         ::testing::Values(DealCase{"Tamore", 1, Tamore},
                                           DealCase{"MonteCarlo", 1, MonteCarlo}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinningMove, IsNoneWhereTheDealIsLostOrTheBudgetRunsOut) {
    EXPECT_EQ(solver::FindWinningMove(Opening(2, Tamore)).verdict, Verdict::NotWinnable);
    EXPECT_EQ(solver::FindWinningMove(Opening(3, MonteCarlo)).verdict, Verdict::NotWinnable);
    solver::SolveLimits tiny;
    tiny.maxNodes = 10;
    const solver::WinningMove unknown = solver::FindWinningMove(Opening(2, Tamore), tiny);
    EXPECT_EQ(unknown.verdict, Verdict::Unknown);
    EXPECT_FALSE(unknown.pair);
    EXPECT_FALSE(unknown.dealRow);
}

TEST(WinningMove, PrefersAPairOnTheTableThatKeepsTheGameWinnable) {
    // Row 0: 5 5 1 2; the stock then holds 3 3 1 2. Only the fives first clear it: the threes
    // first leave 5 5 1 2 / 1 2, whose ones and twos never touch once the fives are gone.
    const solver::WinningMove move = solver::FindWinningMove(RowAndStock({5, 5, 1, 2, 3, 3, 1, 2}));
    ASSERT_EQ(move.verdict, Verdict::Winnable);
    ASSERT_TRUE(move.pair);
    EXPECT_EQ(*move.pair, (std::pair{0, 1}));
}

TEST(WinningMove, DealsARowWhenNoPairOnTheTableKeepsTheGameWinnable) {
    // Row 0: 1 2 3 4, none touching its like; row 1 from the stock: 2 1 4 3, which clears by
    // the fours, the threes, the twos and the ones.
    const solver::WinningMove move = solver::FindWinningMove(RowAndStock({1, 2, 3, 4, 2, 1, 4, 3}));
    ASSERT_EQ(move.verdict, Verdict::Winnable);
    EXPECT_FALSE(move.pair);
    EXPECT_TRUE(move.dealRow);
}

} // namespace
