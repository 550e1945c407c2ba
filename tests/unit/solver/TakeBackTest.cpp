// The way back to a position that can be won: on hand-made tables lost by the last pair, lost
// three pairs ago, lost from the start and still winnable, the fewest pairs to take back, each
// checked against the solver's verdicts on the positions along the way; and a search the
// limits stop says it could not tell.
#include "solver/TakeBack.h"

#include "game/RemovalRecord.h"
#include "tests/support/Arrange.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum game::GameKind;

using solver::TakeBackAnswer;
using solver::Verdict;

// The cards of these ranks in play, in deal order, laid out four to a row with every row dealt;
// then the pairs of cell numbers taken in turn, each counted on the table as it then stands.
game::GameState Played(const std::vector<int>& ranks,
                       const std::vector<std::pair<int, int>>& pairs) {
    game::GameState state;
    state.game = Tamore;
    state.trjunh.fill(0);
    for (std::size_t p = 0; p < ranks.size(); ++p)
        state.trjunh[p] = 1;
    state.nokori = static_cast<int>(ranks.size());
    state.dan = state.nokori / state.ColumnCount() + 1;
    test_support::ArrangeRanks(state, ranks);
    for (const auto& [first, second] : pairs) {
        const game::CellPair pair{state.CellAt(first), state.CellAt(second)};
        EXPECT_TRUE(state.PairMatches(pair)) << "cells " << first << " and " << second;
        state.RemovePair(pair);
    }
    return state;
}

// The position after undoing `pairs` pairs.
Verdict VerdictBack(game::GameState state, int pairs) {
    for (int n = 0; n < pairs; ++n)
        EXPECT_TRUE(state.Undo());
    return solver::Solve(state).verdict;
}

struct WayBackCase {
    const char* name;
    std::vector<int> ranks;
    std::vector<std::pair<int, int>> pairs;
    solver::TakeBack expected;
};

class WayBack : public ::testing::TestWithParam<WayBackCase> {};

TEST_P(WayBack, IsTheFewestPairsAfterWhichTheGameCanBeWon) {
    const WayBackCase& c = GetParam();
    const game::GameState state = Played(c.ranks, c.pairs);
    const std::string record = state.kiroku;
    EXPECT_EQ(solver::FindTakeBack(state), c.expected);
    EXPECT_EQ(state.kiroku, record) << "the search works on a copy";
    switch (c.expected.answer) {
    case TakeBackAnswer::TakeBack:
        EXPECT_EQ(VerdictBack(state, c.expected.pairs), Verdict::Winnable);
        EXPECT_EQ(VerdictBack(state, c.expected.pairs - 1), Verdict::NotWinnable);
        break;
    case TakeBackAnswer::StillWinnable:
        EXPECT_EQ(VerdictBack(state, 0), Verdict::Winnable);
        break;
    case TakeBackAnswer::LostFromStart:
        for (int n = 0; n <= game::RecordedPairs(record); ++n)
            EXPECT_EQ(VerdictBack(state, n), Verdict::NotWinnable) << n << " pairs back";
        break;
    case TakeBackAnswer::Unknown:
        ADD_FAILURE() << "a search without limits always answers";
    }
}

// Rows 5 5 1 2 / 3 3 1 2 / 7 7 8 8: only the fives first clear the first two rows, which brings
// the ones and then the twos together; the threes first keep them apart for good.
const std::vector<int> kFivesFirst = {5, 5, 1, 2, 3, 3, 1, 2, 7, 7, 8, 8};

INSTANTIATE_TEST_SUITE_P(
    Cases, WayBack,
    ::testing::Values(
        WayBackCase{"LostByTheLastPair", kFivesFirst, {{4, 5}}, {TakeBackAnswer::TakeBack, 1}},
        // The threes, then the sevens and the eights, which change nothing for the rest.
        WayBackCase{"LostThreePairsAgo",
                    kFivesFirst,
                    {{4, 5}, {6, 7}, {6, 7}},
                    {TakeBackAnswer::TakeBack, 3}},
        // The sevens and the fives, both on the way to the win, then the threes, which part
        // the ones: the pairs before the last one stay.
        WayBackCase{"LostByTheLastPairAfterGoodOnes",
                    kFivesFirst,
                    {{8, 9}, {0, 1}, {2, 3}},
                    {TakeBackAnswer::TakeBack, 1}},
        WayBackCase{"StillWinnableAfterTheFives",
                    kFivesFirst,
                    {{0, 1}},
                    {TakeBackAnswer::StillWinnable, 0}},
        WayBackCase{
            "WinnableWithNothingTaken", {0, 1, 1, 0}, {}, {TakeBackAnswer::StillWinnable, 0}},
        // Its one pair leaves a row of two other pairs that do not touch, taken or not.
        WayBackCase{"LostFromTheStartWithItsPairTaken",
                    {7, 7, 1, 2, 1, 2},
                    {{0, 1}},
                    {TakeBackAnswer::LostFromStart, 0}},
        WayBackCase{"LostFromTheStartWithNothingTaken",
                    {0, 1, 0, 1},
                    {},
                    {TakeBackAnswer::LostFromStart, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Deal 2 of タモレ, lost from its start, three pairs into the game.
game::GameState LostDeal() {
    game::GameState state;
    state.NewGame(2);
    state.game = Tamore;
    for (int row = 0; row < 4; ++row)
        state.DealRow();
    for (int taken = 0; taken < 3; ++taken) {
        EXPECT_TRUE(state.FindHint()) << "no pair after " << taken;
        const auto pair = state.FindMarkedPair();
        state.ClearMarks();
        state.RemovePair(*pair);
    }
    return state;
}

// Every position back to the deal is lost.
TEST(WayBackOnADeal, IsNoneWhenTheDealItselfCannotBeWon) {
    ASSERT_EQ(solver::Solve(game::DealOrder(2), solver::kWholeDeck, 4).verdict,
              Verdict::NotWinnable);
    EXPECT_EQ(solver::FindTakeBack(LostDeal()),
              (solver::TakeBack{TakeBackAnswer::LostFromStart, 0}));
}

TEST(WayBackOnADeal, CouldNotTellWhenAnySolveOnTheWayRunsOutOfItsLimits) {
    // Lost by its last pair: the first solve runs free, the one a pair back may expand one
    // position, too few to clear the table.
    const game::GameState lost = Played(kFivesFirst, {{4, 5}});
    int solves = 0;
    const auto firstFree = [&solves] {
        solver::SolveLimits limits;
        if (solves++ > 0)
            limits.maxNodes = 1;
        return limits;
    };
    EXPECT_EQ(solver::FindTakeBack(lost, firstFree),
              (solver::TakeBack{TakeBackAnswer::Unknown, 0}));
    EXPECT_EQ(solves, 2) << "one solve for the position, one for a pair back";

    std::atomic<bool> cancelled{true};
    const auto stopped = [&cancelled] {
        solver::SolveLimits limits;
        limits.cancel = &cancelled;
        return limits;
    };
    EXPECT_EQ(solver::FindTakeBack(LostDeal(), stopped),
              (solver::TakeBack{TakeBackAnswer::Unknown, 0}));
}

} // namespace
