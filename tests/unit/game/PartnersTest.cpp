// Partners on the table, the next card that can be taken, and the count of pairs: on a Tamore
// table whose cards touch across a row end, above the stock and in a chain of three, and on a
// Monte Carlo table where the row end is no end.
#include "game/Partners.h"

#include "tests/support/Arrange.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::Direction;

// Four rows of four, then the stock. Rank 3 at cells 3 and 4 (across the row end), rank 4 in a
// chain 5 – 9 – 14 (below, then across a corner), rank 10 at cell 12 and on top of the stock.
game::GameState TamoreTable() {
    game::GameState state;
    state.game = game::GameKind::Tamore;
    state.dan = 4;
    test_support::ArrangeRanks(state, {0, 1, 2, 3, 3, 4, 5, 6, 7, 4, 8, 9, 10, 11, 4, 12, 10});
    return state;
}

// Four rows of five: rank 3 at cells 3 and 4, which touch in a row of five; nothing else.
game::GameState MonteCarloTable() {
    game::GameState state;
    state.game = game::GameKind::MonteCarlo;
    state.dan = 4;
    test_support::ArrangeRanks(state,
                               {0, 1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 5, 6, 7, 8});
    return state;
}

struct PartnerCase {
    const char* name;
    int cell;
    std::vector<int> partners;
};

class Partners : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(Partners, AreTheTouchingCardsOfTheSameRankOnTheTable) {
    EXPECT_EQ(game::PartnersOf(TamoreTable(), GetParam().cell), GetParam().partners);
}

INSTANTIATE_TEST_SUITE_P(Tamore, Partners,
                         ::testing::Values(PartnerCase{"None", 0, {}},
                                           PartnerCase{"NotAcrossTheRowEnd", 3, {}},
                                           PartnerCase{"NotBackAcrossTheRowEnd", 4, {}},
                                           PartnerCase{"Below", 5, {9}},
                                           PartnerCase{"AboveAndAcrossACorner", 9, {5, 14}},
                                           PartnerCase{"UpAcrossACorner", 14, {9}},
                                           PartnerCase{"NotTheStocksTopCard", 12, {}},
                                           PartnerCase{"NoneForTheStock", 16, {}},
                                           PartnerCase{"NoneBeforeTheTable", -1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Partners, TouchAcrossTheFourthColumnInMonteCarlo) {
    const game::GameState state = MonteCarloTable();
    EXPECT_EQ(game::PartnersOf(state, 3), std::vector<int>{4});
    EXPECT_EQ(game::PartnersOf(state, 4), std::vector<int>{3});
    EXPECT_EQ(game::TakeablePairCount(state), 1);
}

struct NextCase {
    const char* name;
    int from;
    Direction direction;
    int expected;
};

class NextTakeable : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextTakeable, WalksTheCardsWithAPartnerInDealOrder) {
    const NextCase& c = GetParam();
    EXPECT_EQ(game::NextTakeable(TamoreTable(), c.from, c.direction), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tamore, NextTakeable,
    ::testing::Values(NextCase{"FromTheFirstCard", 0, Direction::Forward, 5},
                      NextCase{"FromATakeableCard", 5, Direction::Forward, 9},
                      NextCase{"PastTheLastCardToTheFirst", 14, Direction::Forward, 5},
                      NextCase{"FromTheStockToTheFirst", 16, Direction::Forward, 5},
                      NextCase{"BackFromTheStockToTheLast", 16, Direction::Backward, 14},
                      NextCase{"BackPastTheFirstToTheLast", 5, Direction::Backward, 14},
                      NextCase{"Back", 14, Direction::Backward, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NextTakeable, IsNoneOnATableWithoutPairsAndOnAnEmptyOne) {
    game::GameState state;
    state.game = game::GameKind::Tamore;
    state.dan = 2;
    test_support::ArrangeRanks(state, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(game::NextTakeable(state, 0, Direction::Forward), std::nullopt);
    EXPECT_EQ(game::TakeablePairCount(state), 0);
    state.dan = 0;
    EXPECT_EQ(game::NextTakeable(state, 0, Direction::Backward), std::nullopt);
}

TEST(NextTakeable, ComesBackToItsOwnCardWhenItIsTheOnlyOne) {
    // Cells 0 and 1 pair; from 1 the walk goes round to 0, from 0 round to 1.
    game::GameState state;
    state.game = game::GameKind::Tamore;
    state.dan = 1;
    test_support::ArrangeRanks(state, {6, 6, 1, 2});
    EXPECT_EQ(game::NextTakeable(state, 1, Direction::Forward), 0);
    EXPECT_EQ(game::NextTakeable(state, 0, Direction::Backward), 1);
}

TEST(TakeablePairs, CountEachTouchingPairOnce) {
    EXPECT_EQ(game::TakeablePairCount(TamoreTable()), 2);
}

TEST(PartnerRound, VisitsEveryPartnerOfItsAnchorAndComesBack) {
    const game::GameState state = TamoreTable();
    EXPECT_EQ(game::NextInPartnerRound(state, 9, 9), 14);
    EXPECT_EQ(game::NextInPartnerRound(state, 9, 14), 5);
    EXPECT_EQ(game::NextInPartnerRound(state, 9, 5), 9);
    EXPECT_EQ(game::NextInPartnerRound(state, 5, 5), 9);
    EXPECT_EQ(game::NextInPartnerRound(state, 5, 9), 5);
    // No partner, or a card outside the anchor's round.
    EXPECT_EQ(game::NextInPartnerRound(state, 0, 0), std::nullopt);
    EXPECT_EQ(game::NextInPartnerRound(state, 5, 14), std::nullopt);
}

} // namespace
