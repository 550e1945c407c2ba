// The shuffle: a permutation every time, the probe past placed cards, a new seed each game.
#include "game/CardText.h"
#include "game/GameState.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::CardCode;

// CardCode gives suit × 100 + rank, so codes sort by suit and then by rank. After sorting,
// position 18 must hold 105, from 18 / 13 = 1 and 18 % 13 = 5. A card dealt twice pushes another
// one out and fails at the first position that no longer matches.
TEST(Shuffle, DealsEachOfTheFiftyTwoCodesExactlyOnce) {
    for (game::DealNumber number = 1; number <= 200; ++number) {
        std::array<int, 52> sorted = game::DealOrder(number);
        std::sort(sorted.begin(), sorted.end());
        for (int p = 0; p < 52; ++p)
            ASSERT_EQ(sorted[p], CardCode(p / 13, p % 13)) << "deal " << number;
    }
}

TEST(Shuffle, EveryNewGameShufflesTheDealOfItsNumber) {
    game::GameState first;
    game::GameState second;
    first.NewGame(7);
    second.NewGame(8);
    EXPECT_NE(first.trjun, second.trjun) << "another number gives another deal";
    EXPECT_EQ(first.dealNumber, 7u);
    // The second state already holds deal 8, so this also checks that NewGame replaces the whole
    // order and leaves nothing of the earlier deal behind.
    second.NewGame(7);
    EXPECT_EQ(first.trjun, second.trjun) << "the same number gives the same deal";
}

// A promise to players: a deal number names the same cards on every machine, build and version,
// in both games. This table never changes.
TEST(DealNumber, NamesTheSameDealForeverInBothGames) {
    const struct {
        game::DealNumber number;
        const char* order;
    } promised[] = {
        {1, "AS 9D 4S 5S QS 7S 4C KS 7C 8H JH 8S 9H 7H 3S 2H 3C KD AD 5C 6S TS 4H QH 2D TH "
            "JS 6D KH TD AH 2S 5H TC 5D 9S 3D 3H 8C 6H 4D QC JD JC 2C 9C QD 6C KC AC 7D 8D"},
        {2, "4S 5C 9S 6C 8D 5D TS JS 2D KC 3C TD AC 7C 8C QS 6D 7H 9H 5S QD 8H 2C 2S JD JC "
            "7D 9C 2H 9D 3H 4C KS TH JH AS TC 6S QC 3S 8S 7S AH QH 3D KD AD 4D 4H 5H KH 6H"},
        {12345, "7D 6C 4S 2S 8C 3D 5C TD 4H 9H 5H JH 8D JD 7S 2D 3C QD 9D 7C 6S AH 3S 6H 8H 5S "
                "7H KH TH 2H KD 3H KC QH 8S 6D 9S TS AC AD QS 4D JS 9C KS TC 5D JC AS QC 4C 2C"},
        {20261216, "AD JC 3H 8C 3S 7D 9S 8S TS QH 4S 5D 8D 6C TC 3D KD 6S 7H 9C 3C 8H TD QS KS "
                   "QC 7S 2S 5S 2C 2H KH 6D 5C 5H JS 4H 6H 9D AC 9H KC AS 2D TH 7C 4C JH 4D JD "
                   "QD AH"},
        {999999999, "TC AH 6C TH KH 9S 2C 2H 3C 9D JC KD 3D 4H 4C 8C 7H QH QD 3S 7S 8H QC 9C KC "
                    "JD 5C AD 4D 2D JH 7C 3H AC 5D 5H TS 6H 8S 6D 7D 8D JS KS TD 9H QS AS 4S 2S "
                    "5S 6S"},
    };
    for (const auto& deal : promised) {
        // The kind of game is set before NewGame, so a shuffle that looked at it would give one of
        // the two games another order and fail here.
        for (const game::GameKind game : {game::GameKind::Tamore, game::GameKind::MonteCarlo}) {
            game::GameState state;
            state.game = game;
            state.NewGame(deal.number);
            std::string order;
            // The cards are read in the order of trjun, with a space before each one but the
            // first. The comparison is exact, so the table's strings may hold single spaces only
            // and none at either end.
            for (const int code : state.trjun)
                order += (order.empty() ? "" : " ") + game::CardText(code);
            EXPECT_EQ(order, deal.order)
                << "deal " << deal.number << ", game " << game::GameWord(game);
        }
    }
}

// Deal numbers run from 1 to 999,999,999. One past the top comes round to 1, and 0 becomes the top
// number, not 1. The largest 64-bit value is only required to land inside the range.
TEST(DealNumber, FoldsAnyValueIntoTheRangeAndKeepsANumberAsItIs) {
    EXPECT_EQ(game::ToDealNumber(1), 1u);
    EXPECT_EQ(game::ToDealNumber(999'999'999), 999'999'999u);
    EXPECT_EQ(game::ToDealNumber(1'000'000'000), 1u);
    EXPECT_EQ(game::ToDealNumber(0), 999'999'999u);
    EXPECT_TRUE(game::IsDealNumber(game::ToDealNumber(~std::uint64_t{0})));
    EXPECT_FALSE(game::IsDealNumber(0));
    EXPECT_FALSE(game::IsDealNumber(1'000'000'000));
}

struct ProbeCase {
    // The name becomes the end of the test's name, so it must be unique among the cases and made
    // of characters GoogleTest accepts there, without spaces.
    const char* name;
    // Cards already placed, as codes of suit × 100 + rank; drawn and expected are written the same
    // way.
    std::vector<int> taken;
    int drawn;
    int expected;
};

std::vector<int> AllOfSuit(int suit) {
    std::vector<int> codes;
    for (int rank = 0; rank < 13; ++rank)
        codes.push_back(CardCode(suit, rank));
    return codes;
}

// Appends the lists from left to right into one vector; the fold over the comma operator keeps
// that order.
template <class... Lists> std::vector<int> Join(Lists... lists) {
    std::vector<int> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

class Probe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(Probe, FindsTheFreeCard) {
    // The braces set every flag to 0, which means free. A taken code is then split into its two
    // indexes, so 305 marks tr[3][5].
    std::array<std::array<game::Flag, 13>, 4> tr{};
    for (int code : GetParam().taken)
        tr[code / 100][code % 100] = 1;
    EXPECT_EQ(game::ProbeFreeCard(tr, GetParam().drawn / 100, GetParam().drawn % 100),
              GetParam().expected);
}

// The cases follow the probe's path: up the ranks of the drawn suit, round from 12 to 0, and on to
// the next suit only when all thirteen are taken. With suit 3 full, 305 moves to suit 0 at the
// same rank and gives 5; with 5 taken as well it gives 6. In the last case only 307 is free, three
// full suits away from the drawn 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Probe,
    ::testing::Values(
        ProbeCase{"FreeCardIsItself", {}, 305, 305},
        ProbeCase{"KingWrapsToAceOfItsSuit", {112}, 112, 100},
        ProbeCase{"UpTheRanksOfTheDrawnSuit", {203, 204}, 203, 205},
        ProbeCase{"FullSuitMovesOnAtTheDrawnRank", AllOfSuit(3), 305, 5},
        ProbeCase{"HeartsWrapToSpadesThenUpTheRanks", Join(AllOfSuit(3), std::vector{5}), 305, 6},
        ProbeCase{"LastFreeCardIsFoundFromAnywhere",
                  Join(AllOfSuit(0), AllOfSuit(1), AllOfSuit(2),
                       std::vector{300, 301, 302, 303, 304, 305, 306, 308, 309, 310, 311, 312}),
                  0, 307}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
