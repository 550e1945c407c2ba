// The shuffle: a permutation every time, the probe past placed cards, a new seed each game.
#include "game/GameState.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::CardCode;

// Checks the dealt order, the folding of deal numbers and the search for a free card, all in codes
// of suit times 100 plus rank. Sorted codes therefore run suit by suit: position 13 must hold 100
// and position 51 must hold 312, and a duplicate or a gap shifts a neighbour out of place.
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
    // The second game has already dealt number 8, so equality also shows that nothing of the
    // earlier deal leaks into the new one.
    second.NewGame(7);
    EXPECT_EQ(first.trjun, second.trjun) << "the same number gives the same deal";
}

TEST(DealNumber, FoldsAnyValueIntoTheRangeAndKeepsANumberAsItIs) {
    EXPECT_EQ(game::ToDealNumber(1), 1u);
    EXPECT_EQ(game::ToDealNumber(999'999'999), 999'999'999u);
    EXPECT_EQ(game::ToDealNumber(1'000'000'000), 1u);
    EXPECT_EQ(game::ToDealNumber(0), 999'999'999u);
    // The largest 64-bit value stands for inputs far beyond one wrap; only its landing in the
    // range is checked.
    EXPECT_TRUE(game::IsDealNumber(game::ToDealNumber(~std::uint64_t{0})));
    EXPECT_FALSE(game::IsDealNumber(0));
    EXPECT_FALSE(game::IsDealNumber(1'000'000'000));
}

struct ProbeCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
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

template <class... Lists> std::vector<int> Join(Lists... lists) {
    std::vector<int> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

class Probe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(Probe, FindsTheFreeCard) {
    // The braces clear every flag, so only the codes listed as taken are marked: 203 sets row 2,
    // column 3.
    std::array<std::array<game::Flag, 13>, 4> tr{};
    for (int code : GetParam().taken)
        tr[code / 100][code % 100] = 1;
    EXPECT_EQ(game::ProbeFreeCard(tr, GetParam().drawn / 100, GetParam().drawn % 100),
              GetParam().expected);
}

// The search climbs the drawn suit and wraps from rank 12 to 0. Only when that suit is full does
// it go to the next, starting again at the drawn rank: with suit 3 full, 305 leads to 5, and to 6
// if 5 is taken too.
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
