// The solver: verdicts on hand-made and random small positions against a plain exhaustive
// search, every winning line replayed through the game's own judgement, the limits, and the
// report of a numbered deal.
#include "solver/Solver.h"

#include "game/CardText.h"
#include "solver/SolveReport.h"
#include "tests/support/Arrange.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using enum game::GameKind;

using solver::CardSet;
using solver::Verdict;

// A position: the cards at the given deal-order indexes are in play and show these ranks, in
// deal order; every other card is out.
struct Position {
    std::array<int, game::kDeckSize> order{};
    CardSet inPlay = 0;
};

Position Arrange(const std::vector<int>& ranks, const std::vector<int>& indexes) {
    game::GameState state;
    state.trjunh.fill(0);
    for (int p : indexes)
        state.trjunh[p] = 1;
    test_support::ArrangeRanks(state, ranks);
    return {state.trjun, solver::InPlaySet(state)};
}

Position Leading(const std::vector<int>& ranks) {
    return Arrange(ranks, test_support::Indexes(0, static_cast<int>(ranks.size())));
}

// Plays the line through the game itself, every row dealt: each pair is marked, found by the
// judgement, matched and removed, and nothing is left at the end.
void ExpectLineClears(const Position& position, int columns,
                      const std::vector<std::pair<int, int>>& line) {
    game::GameState state;
    state.game = columns == 4 ? Tamore : MonteCarlo;
    state.trjun = position.order;
    for (int p = 0; p < game::kDeckSize; ++p)
        state.trjunh[p] = position.inPlay >> p & 1;
    state.nokori = std::popcount(position.inPlay);
    state.dan = game::kDeckSize / columns + 1;
    for (const auto& [first, second] : line) {
        ASSERT_LT(first, second);
        const int a = state.CellOfDealIndex(first);
        const int b = state.CellOfDealIndex(second);
        ASSERT_GE(a, 0) << "card " << first << " is not in play";
        ASSERT_GE(b, 0) << "card " << second << " is not in play";
        state.ClearMarks();
        for (const game::Cell cell : {state.CellAt(a), state.CellAt(b)})
            state.trm[cell.column][cell.row] = game::kMarked;
        const auto pair = state.FindMarkedPair();
        ASSERT_TRUE(pair) << "cards " << first << " and " << second << " do not touch";
        ASSERT_TRUE(state.PairMatches(*pair)) << "cards " << first << " and " << second;
        state.RemovePair(*pair);
    }
    EXPECT_EQ(state.nokori, 0);
}

// Whether the ranks, laid out columns to a row, can be cleared: every pair tried, nothing
// remembered.
bool ClearsPlainly(const std::vector<int>& ranks, int columns) {
    if (ranks.empty())
        return true;
    const int n = static_cast<int>(ranks.size());
    for (int k = 0; k < n; ++k) {
        const int column = k % columns;
        for (int other : {column < columns - 1 ? k + 1 : -1, column > 0 ? k + columns - 1 : -1,
                          k + columns, column < columns - 1 ? k + columns + 1 : -1}) {
            if (other < 0 || other >= n || ranks[other] != ranks[k])
                continue;
            std::vector<int> rest = ranks;
            rest.erase(rest.begin() + other);
            rest.erase(rest.begin() + k);
            if (ClearsPlainly(rest, columns))
                return true;
        }
    }
    return false;
}

struct HandCase {
    const char* name;
    int columns;
    std::vector<int> ranks;
    Verdict verdict;
    std::vector<std::pair<int, int>> line; // checked when not empty
};

class HandMade : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandMade, GivesTheVerdictAndALineThatClears) {
    const HandCase& c = GetParam();
    const Position position = Leading(c.ranks);
    const auto result = solver::Solve(position.order, position.inPlay, c.columns);
    EXPECT_EQ(result.verdict, c.verdict);
    if (!c.line.empty()) {
        EXPECT_EQ(result.line, c.line);
    }
    if (c.verdict == Verdict::Winnable) {
        ExpectLineClears(position, c.columns, result.line);
    } else {
        EXPECT_TRUE(result.line.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandMade,
    ::testing::Values(
        HandCase{"NothingLeftIsWon", 4, {}, Verdict::Winnable, {}},
        HandCase{"OnePairSideBySide", 4, {5, 5}, Verdict::Winnable, {{0, 1}}},
        HandCase{"OneCardAlone", 4, {5}, Verdict::NotWinnable, {}},
        HandCase{"NoPairTouches", 4, {0, 1, 0, 1}, Verdict::NotWinnable, {}},
        // Places 3 and 4 follow each other but sit at the two ends of a row break.
        HandCase{
            "RowBreakKeepsAPairApart", 4, {0, 1, 0, 2, 2, 3, 4, 3, 4, 1}, Verdict::NotWinnable, {}},
        // Its one pair leaves a row of two other pairs that do not touch.
        HandCase{"OneMoveFromLost", 4, {7, 7, 1, 2, 1, 2}, Verdict::NotWinnable, {}},
        // Only the middle pair can go first; then the outer cards close up.
        HandCase{"OneMoveFromWon", 4, {0, 1, 1, 0}, Verdict::Winnable, {{1, 2}, {0, 3}}},
        // Every card has its twin below it, but each removal shifts the rest out of line.
        HandCase{
            "BelowPairsBreakEachOtherUp", 4, {0, 1, 2, 3, 0, 1, 2, 3}, Verdict::NotWinnable, {}},
        HandCase{"FourOfARankInARow", 5, {9, 9, 9, 9}, Verdict::Winnable, {}},
        // The last two aces and the last two twos each hold one of the other between them, too
        // close to touch past it: neither pair can ever leave, though other pairs can.
        HandCase{"CloseRanksInterleavedLockEachOther",
                 5,
                 {0, 1, 2, 0, 1, 3, 3, 2, 4, 4},
                 Verdict::NotWinnable,
                 {}},
        // The twos one place further apart touch corner to corner past the ace between.
        HandCase{"OneInterleavedRankWideEnoughToTouch",
                 5,
                 {0, 1, 2, 0, 3, 1, 3, 2, 4, 4},
                 Verdict::Winnable,
                 {}},
        // Two more aces: the aces of the interleaving need not leave together.
        HandCase{"InterleavedRankWithTwoMoreCards",
                 5,
                 {0, 1, 2, 0, 1, 3, 3, 2, 0, 0},
                 Verdict::Winnable,
                 {}},
        HandCase{"TheWholeDeckInRankOrder",
                 4,
                 {0, 0, 0, 0, 1,  1,  1,  1,  2,  2,  2,  2,  3,  3,  3,  3, 4, 4,
                  4, 4, 5, 5, 5,  5,  6,  6,  6,  6,  7,  7,  7,  7,  8,  8, 8, 8,
                  9, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12},
                 Verdict::Winnable,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, AgreesWithAPlainSearchOnSmallRandomTables) {
    std::mt19937_64 random(20240611);
    int won = 0;
    int lost = 0;
    for (int round = 0; round < 600; ++round) {
        const int columns = 3 + round % 3;
        const int count = 8 + 2 * static_cast<int>(random() % 5);
        std::array<int, game::kRanks> used{};
        std::vector<int> ranks;
        while (static_cast<int>(ranks.size()) < count) {
            const int rank = static_cast<int>(random() % game::kRanks);
            if (used[rank] == game::kSuits)
                continue;
            used[rank] += 2;
            ranks.insert(ranks.end(), {rank, rank});
        }
        std::shuffle(ranks.begin(), ranks.end(), random);
        // The cards in play are spread through the deal order, not only at its start.
        std::vector<int> indexes = test_support::Indexes(0, game::kDeckSize);
        std::shuffle(indexes.begin(), indexes.end(), random);
        indexes.resize(ranks.size());
        std::sort(indexes.begin(), indexes.end());
        const Position position = Arrange(ranks, indexes);

        const auto result = solver::Solve(position.order, position.inPlay, columns);
        const bool clears = ClearsPlainly(ranks, columns);
        ASSERT_EQ(result.verdict, clears ? Verdict::Winnable : Verdict::NotWinnable)
            << "round " << round << ", " << columns << " columns";
        if (clears && columns >= 4)
            ExpectLineClears(position, columns, result.line);
        if (clears && columns == 3) {
            // No game lays out three to a row: the line is played on the ranks instead.
            std::vector<int> rest = ranks;
            std::vector<int> cards = indexes;
            for (const auto& [first, second] : result.line) {
                const auto a = std::find(cards.begin(), cards.end(), first) - cards.begin();
                const auto b = std::find(cards.begin(), cards.end(), second) - cards.begin();
                const auto gap = b - a;
                ASSERT_TRUE(a < b && b < static_cast<long>(cards.size()));
                ASSERT_EQ(rest[a], rest[b]);
                ASSERT_TRUE((gap == 1 && a % 3 != 2) || (gap == 2 && a % 3 != 0) || gap == 3 ||
                            (gap == 4 && a % 3 != 2));
                for (auto* list : {&rest, &cards}) {
                    list->erase(list->begin() + b);
                    list->erase(list->begin() + a);
                }
            }
            EXPECT_TRUE(rest.empty());
        }
        (clears ? won : lost)++;
    }
    // Small tables are mostly won; enough are lost for both answers to be checked.
    EXPECT_GT(won, 300);
    EXPECT_GT(lost, 30);
}

TEST(Solver, MidGameStateIsSolvedAsItStands) {
    // Row 0: A K K 4, row 1: A 4. With the aces gone K K 4 4 is left in one row; with the kings
    // gone, A 4 A 4.
    game::GameState state;
    state.game = Tamore;
    test_support::ArrangeRanks(state, {0, 12, 12, 3, 0, 3});
    for (int p = 6; p < game::kDeckSize; ++p)
        state.trjunh[p] = 0;
    state.dan = 2;
    state.trjunh[0] = state.trjunh[4] = 0;
    state.nokori = 4;
    const auto withoutAces = solver::Solve(state);
    ASSERT_EQ(withoutAces.verdict, Verdict::Winnable);
    EXPECT_EQ(withoutAces.line.size(), 2u);
    ExpectLineClears({state.trjun, solver::InPlaySet(state)}, 4, withoutAces.line);

    state.trjunh[0] = state.trjunh[4] = 1;
    state.trjunh[1] = state.trjunh[2] = 0;
    EXPECT_EQ(solver::Solve(state).verdict, Verdict::NotWinnable);
}

TEST(Solver, AnswersUnknownForAColumnCountOutsideTheDeck) {
    const Position position = Leading({5, 5});
    for (int columns : {0, -1, game::kDeckSize + 1, 64})
        EXPECT_EQ(solver::Solve(position.order, position.inPlay, columns).verdict, Verdict::Unknown)
            << columns;
    EXPECT_EQ(solver::Solve(position.order, position.inPlay, game::kDeckSize).verdict,
              Verdict::Winnable);
}

class Limits : public ::testing::Test {
protected:
    // A deal from its start that is lost only after some thousands of positions.
    const std::array<int, game::kDeckSize> order = game::DealOrder(2);
};

TEST_F(Limits, EndTheSearchAsUnknown) {
    const auto free = solver::Solve(order, solver::kWholeDeck, 4);
    ASSERT_EQ(free.verdict, Verdict::NotWinnable);
    ASSERT_GT(free.nodes, 4096u);

    solver::SolveLimits budget;
    budget.maxNodes = free.nodes / 2;
    const auto halved = solver::Solve(order, solver::kWholeDeck, 4, budget);
    EXPECT_EQ(halved.verdict, Verdict::Unknown);
    EXPECT_EQ(halved.nodes, budget.maxNodes);
    EXPECT_TRUE(halved.line.empty());

    budget.maxNodes = free.nodes;
    EXPECT_EQ(solver::Solve(order, solver::kWholeDeck, 4, budget).verdict, Verdict::NotWinnable);

    std::atomic<bool> cancel{true};
    solver::SolveLimits cancelled;
    cancelled.cancel = &cancel;
    EXPECT_EQ(solver::Solve(order, solver::kWholeDeck, 4, cancelled).verdict, Verdict::Unknown);

    solver::SolveLimits late;
    late.deadline = std::chrono::steady_clock::now();
    const auto timedOut = solver::Solve(order, solver::kWholeDeck, 4, late);
    EXPECT_EQ(timedOut.verdict, Verdict::Unknown);
    EXPECT_LT(timedOut.nodes, free.nodes);
}

struct ReportCase {
    const char* name;
    game::DealNumber deal;
    game::GameKind game;
    bool winnable;
};

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, ListsTheDealTheVerdictAndALineThatClears) {
    const ReportCase& c = GetParam();
    std::istringstream text(solver::SolveReport(c.deal, c.game));
    const auto order = game::DealOrder(c.deal);
    std::string line;
    ASSERT_TRUE(std::getline(text, line));
    std::string expected;
    for (int p = 0; p < game::kDeckSize; ++p)
        expected += (p ? " " : "") + game::CardText(order[p]);
    EXPECT_EQ(line, expected);
    ASSERT_TRUE(std::getline(text, line));
    EXPECT_EQ(line, c.winnable ? "winnable" : "not winnable");
    std::vector<std::pair<int, int>> pairs;
    int first = 0;
    int second = 0;
    while (text >> first >> second)
        pairs.emplace_back(first, second);
    EXPECT_TRUE(text.eof());
    if (c.winnable)
        ExpectLineClears({order, solver::kWholeDeck}, game::ColumnCount(c.game), pairs);
    else
        EXPECT_TRUE(pairs.empty());
}

INSTANTIATE_TEST_SUITE_P(Deals, Report,
                         ::testing::Values(ReportCase{"TamoreWon", 1, Tamore, true},
                                           ReportCase{"TamoreLost", 2, Tamore, false},
                                           ReportCase{"MonteCarloWon", 1, MonteCarlo, true},
                                           ReportCase{"MonteCarloLost", 3, MonteCarlo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
