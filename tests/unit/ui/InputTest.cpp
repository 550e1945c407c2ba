// Pointer and keyboard input: what each press on the table does, and the typed credit.
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using game::Cell;
using enum game::GameKind;

struct ClickCase {
    const char* name;
    game::GameKind game;
    int dan;
    int removed;                      // cards out of play, at the end of the deal order
    std::optional<Cell> markedBefore; // a card already marked with han 1
    int x;
    int y;
    int han;
    int mx;
    int my;
    std::vector<Cell> marked; // every marked cell afterwards
    int danAfter;
};

class Click : public test_support::FormTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Click, MarksClearsOrDeals) {
    const ClickCase& c = GetParam();
    Lay(c.game, c.dan, test_support::Indexes(52 - c.removed, 52));
    if (c.markedBefore) {
        form.state.trm[c.markedBefore->column][c.markedBefore->row] = game::kMarked;
        form.state.han = 1;
    }
    form.state.hij = 5;
    form.Image1MouseDown(c.x, c.y);

    EXPECT_EQ(form.state.han, c.han);
    EXPECT_EQ(form.state.mx, c.mx);
    EXPECT_EQ(form.state.my, c.my);
    std::vector<Cell> marked;
    for (int row = 0; row < game::kGridRows; ++row)
        for (int column = 0; column < game::kGridColumns; ++column)
            if (form.state.trm[column][row] == game::kMarked)
                marked.push_back({column, row});
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(form.state.dan, c.danAfter);
    EXPECT_EQ(form.state.hij, c.danAfter != c.dan ? 0 : 5) << "only a deal restarts the hints";
}

// With four rows dealt and all cards in play, the pitch is 96 and the Tamore stock shows 9
// backs (top back x 455..525), the Monte Carlo stock 7 (x 465..535); the stock band is
// y 358..453.
INSTANTIATE_TEST_SUITE_P(
    Cases, Click,
    ::testing::Values(
        ClickCase{"LastPixelOfColumnOne", Tamore, 4, 0, {}, 90, 30, 1, 1, 1, {{0, 0}}, 4},
        ClickCase{"LeftEdgeOfColumnTwoIsNoColumn", Tamore, 4, 0, {{2, 2}}, 91, 30, 0, 0, 1, {}, 4},
        ClickCase{"SecondPixelOfColumnTwo", Tamore, 4, 0, {}, 92, 30, 1, 2, 1, {{1, 0}}, 4},
        ClickCase{"FifthColumnInMonteCarlo", MonteCarlo, 4, 0, {}, 340, 130, 1, 5, 2, {{4, 1}}, 4},
        ClickCase{"NoFifthColumnInTamore", Tamore, 4, 0, {{0, 0}}, 340, 130, 0, 0, 2, {}, 4},
        ClickCase{"NoFifthColumnBeforeAChoice", None, 4, 0, {}, 340, 130, 0, 0, 2, {}, 4},
        ClickCase{"LowerPartOfTheLastCardOfAColumn",
                  Tamore,
                  13,
                  0,
                  {},
                  100,
                  472,
                  1,
                  2,
                  13,
                  {{1, 12}},
                  13},
        ClickCase{
            "CoveredPartSelectsTheCardBelow", Tamore, 13, 0, {}, 100, 60, 1, 2, 2, {{1, 1}}, 13},
        ClickCase{"BelowTheTable", Tamore, 4, 0, {{1, 1}}, 100, 420, 0, 2, 5, {}, 4},
        ClickCase{"AboveTheFirstRow", MonteCarlo, 4, 0, {{1, 1}}, 100, 10, 0, 2, 0, {}, 4},
        ClickCase{"EmptyCellOfAShortLastRow", Tamore, 3, 42, {{0, 0}}, 200, 230, 0, 3, 3, {}, 3},
        ClickCase{"CardOfAShortLastRow", Tamore, 3, 42, {}, 100, 230, 1, 2, 3, {{1, 2}}, 3},
        ClickCase{"TopBackOfTheStockDeals", Tamore, 4, 0, {{0, 0}}, 456, 359, 1, 0, 0, {{0, 0}}, 5},
        ClickCase{"TopBackFarCorner", MonteCarlo, 4, 0, {}, 535, 453, 0, 0, 0, {}, 5},
        ClickCase{"LeftPixelColumnOfTheTopBack", Tamore, 4, 0, {{0, 0}}, 455, 400, 0, 0, 4, {}, 4},
        ClickCase{"TopRowOfTheTopBack", Tamore, 4, 0, {{0, 0}}, 470, 358, 0, 0, 4, {}, 4},
        ClickCase{
            "RightOfTheTableMissingTheStock", Tamore, 4, 0, {{0, 0}}, 540, 100, 0, 0, 1, {}, 4},
        ClickCase{"RightOf450WithTheStockEmpty",
                  Tamore,
                  13,
                  0,
                  {{0, 0}},
                  460,
                  400,
                  1,
                  0,
                  0,
                  {{0, 0}},
                  13}),
    [](const auto& info) { return std::string(info.param.name); });

class Pointer : public test_support::FormTest {};

TEST_F(Pointer, PressDuringAFlightChangesAndDrawsNothing) {
    Lay(Tamore, 4);
    form.N7Click();
    clock.Advance(100);
    const game::GameState before = form.state;
    form.table.Image1.TakeDirtyRect();
    form.Image1MouseDown(50, 30);
    form.Image1MouseDown(460, 400);
    EXPECT_EQ(form.state.han, before.han);
    EXPECT_EQ(form.state.trm, before.trm);
    EXPECT_EQ(form.state.dan, before.dan);
    EXPECT_TRUE(form.table.Image1.DirtyRect().Empty());
}

TEST_F(Pointer, MarkIsShownAtOnceAndTheSameCardTwiceJudgesOneMark) {
    Lay(Tamore, 4);
    form.Image1MouseDown(50, 30);
    EXPECT_EQ(ScreenAt(50, 30), test_support::Expected(form.state.CardAt(0), true));
    form.Image1MouseDown(50, 30);
    EXPECT_EQ(form.state.han, 0);
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(form.state.trm[0][0], game::kUnmarked);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

TEST_F(Pointer, StockAndRestartAndUndoDoNothingWhileThePanelIsShown) {
    const platform::Surface before = form.table.Image1;
    form.Image1MouseDown(460, 400); // the top back, as the stock counts before a choice
    form.N3Click();
    form.N4Click();
    EXPECT_EQ(form.state.dan, 0);
    EXPECT_EQ(form.table.Image1, before);
}

TEST_F(Pointer, PressOutsideThePanelBeforeAChoiceClearsAndRedraws) {
    form.state.trm[0][0] = game::kMarked;
    form.Image1MouseDown(100, 100);
    EXPECT_EQ(form.state.trm[0][0], game::kUnmarked);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

struct TypingCase {
    const char* name;
    std::u16string typed;
    std::size_t credits;
    std::u16string keybuf;
};

class Typing : public test_support::FormTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, ShowsTheCreditForTheWord) {
    for (char16_t key : GetParam().typed)
        form.FormKeyPress(key);
    EXPECT_EQ(dialogs.asked.size(), GetParam().credits);
    for (const auto& asked : dialogs.asked)
        EXPECT_EQ(asked.text, ui::message::kCredit.source);
    EXPECT_EQ(form.keybuf, GetParam().keybuf);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(TypingCase{"TheWord", u"holonik", 1, u"holonik"},
                      TypingCase{"OneMoreCharacterShowsNothingMore", u"holonikx", 1, u"holonikx"},
                      TypingCase{"TheWordAgain", u"holonikholonik", 2, u"holonik"},
                      TypingCase{"AfterOtherCharacters", u"xyzzyholonik", 1, u"holonik"},
                      TypingCase{"TenOtherCharactersStay", u"abcdefgijk", 0, u"abcdefgijk"},
                      TypingCase{"ElevenOtherCharactersEmptyIt", u"abcdefgijkl", 0, u""},
                      TypingCase{"UpperCaseNeverMatches", u"HOLONIK", 0, u"HOLONIK"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
