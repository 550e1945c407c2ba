// The keyboard on the table: the cursor's moves over both games' tables, Space and Return as
// presses through the mouse's handler, Escape taking the marks off, the cursor following the
// game, and what is spoken.
#include "a11y/SpokenText.h"
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace ui {
void PrintTo(const CursorPlace& place, std::ostream* out) {
    *out << (place.stock ? std::string("the stock") : "card " + std::to_string(place.cell));
}
} // namespace ui

namespace {

using enum game::GameKind;
using ui::CursorKey;
using ui::CursorPlace;
using Keys = std::vector<CursorKey>;

constexpr CursorPlace Card(int cell) {
    return {false, cell};
}
constexpr CursorPlace kStock{true, 0};

struct MoveCase {
    const char* name;
    game::GameKind game;
    int dan;
    int removed; // cards out of play, at the end of the deal order
    Keys keys;   // pressed from the first card
    CursorPlace expected;
};

class CursorMove : public test_support::FormTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CursorMove, WalksTheCardsByTheirPlaces) {
    const MoveCase& c = GetParam();
    Lay(c.game, c.dan, test_support::Indexes(52 - c.removed, 52));
    form.cursor.ToFirstCard();
    for (CursorKey key : c.keys)
        form.MoveCursor(key);
    EXPECT_EQ(form.CursorAt(), c.expected);
}

using enum CursorKey;

// Tamore with 4 rows and a stock: cells 0..15. Monte Carlo with its whole deck on 11 rows:
// cells 0..51, the last row holding 50 and 51 only. Tamore with 13 rows: cells 0..51.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMove,
    ::testing::Values(
        MoveCase{"RightAndLeftFollowTheDeal", Tamore, 4, 0, {Right, Right, Left}, Card(1)},
        MoveCase{"RightCrossesIntoTheNextRow", Tamore, 4, 0, {Right, Right, Right, Right}, Card(4)},
        MoveCase{"LeftStopsAtTheFirstCard", Tamore, 4, 0, {Left}, Card(0)},
        MoveCase{"RightStopsAtTheLastCard", Tamore, 4, 0, {End, Left, Right, Right}, Card(15)},
        MoveCase{"DownKeepsTheColumn", Tamore, 4, 0, {Right, Down, Down}, Card(9)},
        MoveCase{"UpKeepsTheColumn", Tamore, 4, 0, {End, Up}, Card(11)},
        MoveCase{"UpStopsAtTheFirstRow", Tamore, 4, 0, {Right, Up}, Card(1)},
        MoveCase{"DownFromTheLastRowIsTheStock", Tamore, 4, 0, {Down, Down, Down, Down}, kStock},
        MoveCase{"EndOnTheLastCardIsTheStock", Tamore, 4, 0, {End, End}, kStock},
        MoveCase{"UpLeavesTheStockForTheLastCard", Tamore, 4, 0, {End, End, Up}, Card(15)},
        MoveCase{"HomeLeavesTheStock", Tamore, 4, 0, {End, End, Home}, Card(0)},
        MoveCase{"SidewaysStaysOnTheStock", Tamore, 4, 0, {End, End, Left, Right}, kStock},
        MoveCase{"MonteCarloRowsOfFive", MonteCarlo, 4, 0, {Right, Right, Down}, Card(7)},
        MoveCase{"EmptyPlaceGivesTheNearestCard",
                 MonteCarlo,
                 11,
                 0,
                 {End, Up, Right, Right, Down},
                 Card(51)},
        MoveCase{"ShortRowsFirstColumn", MonteCarlo, 11, 0, {End, Left, Up, Down}, Card(50)},
        MoveCase{"DownFromTheShortRowIsTheStock", MonteCarlo, 11, 0, {End, Left, Down}, kStock},
        MoveCase{"ThirteenRowsDown",
                 Tamore,
                 13,
                 0,
                 {Down, Down, Down, Down, Down, Down, Down, Down, Down, Down, Down, Down},
                 Card(48)},
        MoveCase{"ThirteenRowsEnd", Tamore, 13, 0, {End}, Card(51)},
        MoveCase{"ShortTableWithoutStock", Tamore, 13, 46, {Right, Right, Down}, Card(5)},
        MoveCase{"EmptyTableRestsOnTheStock", Tamore, 0, 0, {Home}, kStock},
        MoveCase{"EmptyTableEveryKey", MonteCarlo, 0, 0, {Up, Left, End}, kStock}),
    [](const auto& info) { return std::string(info.param.name); });

using Keyboard = test_support::FormTest;

// Space and Return press the centre of the cursor's card as the mouse would: with 13 rows the
// pitch is below 96, so each card but the last of a column shows only a strip.
TEST_F(Keyboard, PressMarksTheCursorsCardOnEveryPlace) {
    for (const game::GameKind game : {Tamore, MonteCarlo}) {
        const int rows = game == Tamore ? 13 : 11;
        Lay(game, rows);
        ASSERT_LT(form.table.tatey, table::kCardHeight);
        const int cards = form.state.TableCount();
        for (int cell = 0; cell < cards; ++cell) {
            form.state.ClearMarks();
            form.state.han = 0;
            form.cursor.ToCell(cell);
            form.PressAtCursor();
            const game::Cell expected = form.state.CellAt(cell);
            EXPECT_EQ(form.state.mx, expected.column + 1)
                << "game " << game::GameWord(game) << " cell " << cell;
            EXPECT_EQ(form.state.my, expected.row + 1)
                << "game " << game::GameWord(game) << " cell " << cell;
            EXPECT_EQ(form.state.trm[expected.column][expected.row], game::kMarked);
        }
    }
}

TEST_F(Keyboard, PressOnTheStockDealsLikeAClickOnItsTopBack) {
    Lay(Tamore, 4);
    form.state.trm[1][0] = game::kMarked;
    form.state.han = 1;
    form.state.hij = 5;
    form.cursor.ToFirstCard();
    form.MoveCursor(CursorKey::End);
    form.MoveCursor(CursorKey::End);
    form.PressAtCursor();
    EXPECT_EQ(form.state.dan, 5);
    EXPECT_EQ(form.state.hij, 0);
    EXPECT_EQ(form.state.han, 1) << "the mark stays, as with a click";
    EXPECT_EQ(form.CursorAt(), kStock) << "after a deal the cursor stays where it was";
    EXPECT_EQ(form.TakeAnnouncement().words, "1 行配りました。場に 20 枚、山札 32 枚");
}

TEST_F(Keyboard, PressDuringAFlightIsIgnoredLikeAClick) {
    ChooseAndDeal(Tamore);
    form.N7Click();
    ASSERT_TRUE(form.table.timeon);
    form.cursor.ToFirstCard();
    form.PressAtCursor();
    EXPECT_EQ(form.state.han, 0);
    EXPECT_EQ(form.state.trm[0][0], game::kUnmarked);
}

TEST_F(Keyboard, CursorFollowsTheGame) {
    // A new game has no card on the table: the stock, until the opening deal brings the first.
    EXPECT_EQ(form.CursorAt(), kStock);
    ChooseAndDeal(Tamore);
    EXPECT_EQ(form.CursorAt(), Card(0));
    EXPECT_EQ(form.TakeAnnouncement().words, "4 行配りました。場に 16 枚、山札 36 枚")
        << "told once, at its end";

    // Taking a pair keeps the place in deal order; with no stock the last card's place goes.
    Lay(Tamore, 13, test_support::Indexes(8, 52));
    test_support::ArrangeRanks(form.state, {3, 4, 5, 6, 7, 8, 9, 9});
    form.cursor.ToCell(6);
    form.PressAtCursor();
    form.MoveCursor(CursorKey::Right); // the last card
    form.PressAtCursor();
    ASSERT_EQ(form.state.nokori, 6);
    EXPECT_EQ(form.CursorAt(), Card(5));
    EXPECT_EQ(form.TakeAnnouncement().words, "ペアを取りました。場に 6 枚、山札 0 枚");
    RunAnimations();
    EXPECT_EQ(form.CursorAt(), Card(5));

    // Undo goes to the first card of the pair put back.
    form.MoveCursor(CursorKey::End);
    form.N4Click();
    EXPECT_EQ(form.CursorAt(), Card(6));
    EXPECT_EQ(form.TakeAnnouncement().words, "元に戻しました。場に 8 枚、山札 0 枚");
}

TEST_F(Keyboard, HintMovesTheCursorToItsFirstCard) {
    Lay(Tamore, 3);
    test_support::ArrangeRanks(form.state, {0, 1, 2, 3, 4, 5, 6, 7, 8, 6, 10, 11});
    form.N8Click();
    EXPECT_EQ(form.CursorAt(), Card(6));
    const a11y::Announcement hint = form.TakeAnnouncement();
    EXPECT_EQ(hint.words, "ヒント：" + a11y::CardName(form.state.CardAt(6)) +
                              "、2 行目の 3 枚目 と " + a11y::CardName(form.state.CardAt(9)) +
                              "、3 行目の 2 枚目");
    EXPECT_TRUE(hint.namesPlace) << "the card's own name and place are not said again";
}

TEST_F(Keyboard, RestartAndNewGameGoToTheFirstCard) {
    ChooseAndDeal(MonteCarlo);
    form.MoveCursor(CursorKey::End);
    form.N3Click();
    EXPECT_EQ(form.CursorAt(), Card(0));
    EXPECT_EQ(form.TakeAnnouncement().words, "ゲームをやり直しました。場に 15 枚、山札 37 枚");
    form.MoveCursor(CursorKey::End);
    form.N2Click();
    ChooseAndDeal(Tamore);
    EXPECT_EQ(form.CursorAt(), Card(0));
}

TEST_F(Keyboard, MarkAndMismatchAreSpoken) {
    Lay(Tamore, 4);
    test_support::ArrangeRanks(form.state, {7, 8});
    form.cursor.ToFirstCard();
    form.PressAtCursor();
    EXPECT_EQ(form.TakeAnnouncement().words, "選びました");
    form.MoveCursor(CursorKey::Right);
    form.PressAtCursor();
    EXPECT_EQ(form.TakeAnnouncement().words, "ペアになりません");
}

int MarkedCount(const game::GameState& state) {
    int marked = 0;
    for (const auto& column : state.trm)
        for (const game::Flag flag : column)
            marked += flag == game::kMarked ? 1 : 0;
    return marked;
}

// Escape takes the mark off as a judgement does, so the next press is a first click again.
TEST_F(Keyboard, EscapeClearsTheMarkAndTheNextPressMarksAfresh) {
    Lay(Tamore, 4);
    test_support::ArrangeRanks(form.state, {7, 7});
    form.hyouji();
    form.PressAt(Card(0));
    form.TakeAnnouncement();
    const std::uint64_t revision = form.KeptRevision();
    form.EscapeKey();
    EXPECT_EQ(MarkedCount(form.state), 0);
    EXPECT_EQ(form.state.han, 0);
    EXPECT_EQ(form.table.Image1, FullRedraw());
    EXPECT_EQ(ScreenAt(50, 30), test_support::Expected(form.state.CardAt(0)));
    EXPECT_EQ(form.TakeAnnouncement().words, "選択を解除しました");
    EXPECT_EQ(form.KeptRevision(), revision) << "marks are not kept";

    form.PressAt(Card(1)); // the 7 beside: marked, not judged against a mark that is gone
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(form.state.han, 1);
    EXPECT_EQ(MarkedCount(form.state), 1);
    EXPECT_EQ(form.state.trm[1][0], game::kMarked);
}

TEST_F(Keyboard, EscapeWithoutAMarkDoesNothing) {
    Lay(Tamore, 4);
    form.PressAt(Card(0));
    form.PressAt(Card(0)); // the same card twice: judged, and the mark gone
    form.TakeAnnouncement();
    const platform::Surface before = form.table.Image1;
    form.table.Image1.TakeDirtyRegion();
    form.EscapeKey();
    EXPECT_TRUE(form.table.Image1.Dirty().Empty());
    EXPECT_EQ(form.table.Image1, before);
    EXPECT_EQ(form.TakeAnnouncement().words, "");
    EXPECT_EQ(form.state.han, 0);
}

TEST_F(Keyboard, EscapeTakesTheHintsMarksOff) {
    Lay(Tamore, 4);
    test_support::ArrangeRanks(form.state, {7, 7});
    form.hyouji();
    form.N8Click();
    ASSERT_EQ(MarkedCount(form.state), 2);
    form.EscapeKey();
    EXPECT_EQ(MarkedCount(form.state), 0);
    EXPECT_EQ(form.table.Image1, FullRedraw());
    RunAnimations(); // the hint's timeout finds nothing left to clear
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

// While cards fly the flight owns the screen: the mark goes at once, and the picture with it
// when the cards land.
TEST_F(Keyboard, EscapeDuringAFlightLeavesTheScreenToTheFlight) {
    Lay(Tamore, 4);
    form.PressAt(Card(0));
    form.N7Click();
    clock.Advance(100);
    ASSERT_TRUE(form.table.timeon);
    form.table.Image1.TakeDirtyRegion();
    form.EscapeKey();
    EXPECT_EQ(MarkedCount(form.state), 0);
    EXPECT_EQ(form.state.han, 0);
    EXPECT_TRUE(form.table.Image1.Dirty().Empty());
    RunAnimations();
    EXPECT_EQ(form.table.Image1, FullRedraw());
    EXPECT_EQ(ScreenAt(50, 30), test_support::Expected(form.state.CardAt(0)));
}

struct NameCase {
    int code;
    const char* name;
};

TEST(SpokenText, CardsAreNamedRankFirst) {
    for (const NameCase& c :
         {NameCase{307, "8、ハート"}, NameCase{0, "エース、スペード"}, NameCase{209, "10、ダイヤ"},
          NameCase{110, "ジャック、クラブ"}, NameCase{311, "クイーン、ハート"},
          NameCase{12, "キング、スペード"}, NameCase{101, "2、クラブ"}})
        EXPECT_EQ(a11y::CardName(c.code), c.name) << c.code;
}

TEST(SpokenText, PlacesCountFromOne) {
    EXPECT_EQ(a11y::PlaceOf(5, 4), "2 行目の 2 枚目");
    EXPECT_EQ(a11y::PlaceOf(11, 5), "3 行目の 2 枚目");
    EXPECT_EQ(a11y::PlaceOf(0, 5), "1 行目の 1 枚目");
}

TEST(SpokenText, TableAndStockTellTheGameAndTheCounts) {
    game::GameState state;
    EXPECT_EQ(a11y::TableDescription(state), "場に 0 枚、山札 52 枚");
    state.game = Tamore;
    state.dan = 5;
    EXPECT_EQ(a11y::TableDescription(state), "タモレ、場に 20 枚、山札 32 枚");
    state.dealNumber = 12345;
    EXPECT_EQ(a11y::TableDescription(state), "タモレ、ゲーム番号 12345、場に 20 枚、山札 32 枚");
    EXPECT_EQ(a11y::StockDescription(state), "残り 32 枚");
    state.game = MonteCarlo;
    EXPECT_EQ(a11y::TableDescription(state),
              "モンテカルロ、ゲーム番号 12345、場に 25 枚、山札 27 枚");
    state.dan = 11;
    EXPECT_EQ(a11y::StockDescription(state), "山札なし");
}

} // namespace
