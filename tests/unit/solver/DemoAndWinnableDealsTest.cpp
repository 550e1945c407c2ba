// The demo's moves, replayed under the rules, clear the table from the opening and from the
// middle of a game; a position that cannot be won gives none. The winnable-deals source passes
// over the deals one game cannot win, and what it gives a second, unlimited solve proves.
#include "game/Partners.h"
#include "solver/Demo.h"
#include "solver/WinnableDeals.h"
#include "tests/support/Arrange.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using enum game::GameKind;
using solver::Verdict;
using test_support::Opening;

// Plays the moves as a player would: each pair must touch and share its rank on the table as it
// stands, each row must come from the stock. True when the table is clear at the end.
testing::AssertionResult ClearsTheTable(game::GameState state,
                                        const std::vector<solver::DemoMove>& moves) {
    for (std::size_t k = 0; k < moves.size(); ++k) {
        if (!moves[k].pair) {
            if (!state.DealRow())
                return testing::AssertionFailure() << "move " << k << " deals from no stock";
            continue;
        }
        const auto [first, second] = *moves[k].pair;
        const auto partners = game::PartnersOf(state, first);
        if (first >= second ||
            std::find(partners.begin(), partners.end(), second) == partners.end())
            return testing::AssertionFailure()
                   << "move " << k << ": cells " << first << " and " << second << " are no pair";
        state.RemovePair({state.CellAt(first), state.CellAt(second)});
    }
    if (state.nokori != 0)
        return testing::AssertionFailure() << state.nokori << " cards left";
    return testing::AssertionSuccess();
}

struct DealCase {
    game::DealNumber deal;
    game::GameKind game;
    int pairsFirst; // taken along the solver's line before the demo is asked
};

TEST(Demo, ItsMovesClearTheTableFromTheOpeningAndFromMidGame) {
    const DealCase cases[] = {{1, Tamore, 0},      {1, MonteCarlo, 0}, {1, Tamore, 9},
                              {1, MonteCarlo, 14}, {4, Tamore, 0},     {6, Tamore, 20},
                              {5, MonteCarlo, 25}};
    for (const DealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "deal " << c.deal << " " << game::GameWord(c.game)
                                        << " after " << c.pairsFirst << " pairs");
        game::GameState state = Opening(c.deal, c.game);
        const solver::DemoPlan opening = solver::PlanDemo(state);
        ASSERT_EQ(opening.verdict, Verdict::Winnable);
        // Mid-game: the opening's own pairs, rows dealt as they came.
        int taken = 0;
        for (const solver::DemoMove& move : opening.moves) {
            if (taken == c.pairsFirst)
                break;
            if (move.pair) {
                state.RemovePair({state.CellAt(move.pair->first), state.CellAt(move.pair->second)});
                ++taken;
            } else {
                state.DealRow();
            }
        }
        const solver::DemoPlan plan = solver::PlanDemo(state);
        ASSERT_EQ(plan.verdict, Verdict::Winnable);
        EXPECT_EQ(std::count_if(plan.moves.begin(), plan.moves.end(),
                                [](const solver::DemoMove& m) { return m.pair.has_value(); }),
                  26 - c.pairsFirst);
        EXPECT_TRUE(ClearsTheTable(state, plan.moves));
    }
}

TEST(Demo, APositionThatCannotBeWonOrIsTooHardGivesNoMoves) {
    const solver::DemoPlan lost = solver::PlanDemo(Opening(2, Tamore));
    EXPECT_EQ(lost.verdict, Verdict::NotWinnable);
    EXPECT_TRUE(lost.moves.empty());
    solver::SolveLimits tiny;
    tiny.maxNodes = 10;
    const solver::DemoPlan unknown = solver::PlanDemo(Opening(2, Tamore), tiny);
    EXPECT_EQ(unknown.verdict, Verdict::Unknown);
    EXPECT_TRUE(unknown.moves.empty());
}

// Numbers in a fixed order, as the clock would give them.
class ListedDeals : public game::DealSource {
public:
    explicit ListedDeals(std::vector<game::DealNumber> numbers) : numbers_(std::move(numbers)) {}
    game::DealNumber NextDealNumber() override { return numbers_.at(next_++ % numbers_.size()); }
    std::size_t drawn() const { return next_; }

private:
    std::vector<game::DealNumber> numbers_;
    std::size_t next_ = 0;
};

TEST(WinnableDeals, PassOverDealsEitherGameCannotWin) {
    // Deal 2 is lost as タモレ, deal 3 as モンテカルロ; deal 1 is won in both.
    ListedDeals clock({2, 3, 1, 2});
    solver::WinnableDeals deals(clock);
    EXPECT_EQ(deals.NextDealNumber(), 2u);
    EXPECT_FALSE(deals.LastProvenWinnable());

    deals.SetWinnableOnly(true);
    EXPECT_EQ(deals.NextDealNumber(), 1u);
    EXPECT_TRUE(deals.LastProvenWinnable());
    EXPECT_EQ(clock.drawn(), 3u);
    for (const game::GameKind game : {Tamore, MonteCarlo})
        EXPECT_EQ(
            solver::Solve(game::DealOrder(1), solver::kWholeDeck, game::ColumnCount(game)).verdict,
            Verdict::Winnable);

    // A number the player asks for is dealt as it is, and not counted as proven.
    deals.DealNext(2);
    EXPECT_EQ(deals.NextDealNumber(), 2u);
    EXPECT_FALSE(deals.LastProvenWinnable());
}

TEST(WinnableDeals, EveryDealGivenIsWinnableInBothGamesBySecondSolve) {
    struct Counting : game::DealSource {
        game::DealNumber next = 1000;
        game::DealNumber NextDealNumber() override { return next++; }
    } clock;
    solver::WinnableDeals deals(clock);
    deals.SetWinnableOnly(true);
    int passedOver = 0;
    for (int n = 0; n < 40; ++n) {
        const game::DealNumber before = clock.next;
        const game::DealNumber number = deals.NextDealNumber();
        ASSERT_TRUE(deals.LastProvenWinnable());
        passedOver += static_cast<int>(number - before);
        for (const game::GameKind game : {Tamore, MonteCarlo})
            EXPECT_EQ(
                solver::Solve(game::DealOrder(number), solver::kWholeDeck, game::ColumnCount(game))
                    .verdict,
                Verdict::Winnable)
                << number << " " << game::GameWord(game);
    }
    // About three deals in ten are lost in one game or the other: some were passed over.
    EXPECT_GT(passedOver, 0);
}

} // namespace
