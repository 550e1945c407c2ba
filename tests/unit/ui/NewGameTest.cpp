// Creating the form, a new game, the restart of the same deal, and the close question.
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using enum game::GameKind;
using platform::MessageAnswer;
using test_support::Expected;

// Drives the form through its menu handlers and compares both the game state and sampled screen
// pixels with what a new game, a restart and the close question should leave. The tests first
// disturb the state, by dealing, removing a pair or setting marks, so that a field the handler
// forgets to reset shows up. The fresh-game checks are shared by form creation and N2Click; the
// restart has its own, because it keeps the deal and lays rows at once.
class NewGame : public test_support::FormTest {
protected:
    void ExpectFreshGame() {
        const auto& s = form.state;
        EXPECT_EQ(s.nokori, 52);
        EXPECT_EQ(s.dan, 0);
        EXPECT_EQ(s.han, 0);
        EXPECT_EQ(s.hij, 0);
        EXPECT_TRUE(s.kiroku.empty());
        // A flag of 1 means the card is still in play.
        EXPECT_TRUE(std::all_of(s.trjunh.begin(), s.trjunh.end(), [](auto f) { return f == 1; }));
        for (const auto& column : s.trm)
            EXPECT_TRUE(std::all_of(column.begin(), column.end(),
                                    [](auto f) { return f == game::kUnmarked; }));
        // Sorting a copy leaves the shuffled order alone and shows that the deal holds each of the
        // 52 codes once, with no duplicate or gap. A failed ASSERT here ends just this helper, and
        // the calling test goes on.
        auto sorted = s.trjun;
        std::sort(sorted.begin(), sorted.end());
        for (int p = 0; p < 52; ++p)
            ASSERT_EQ(sorted[p], game::CardCode(p / 13, p % 13));
        EXPECT_FALSE(form.table.timeon);
        EXPECT_TRUE(form.N2.Enabled);
        EXPECT_TRUE(form.Panel1.Visible);
        EXPECT_EQ(form.Panel1.Left, 216);
        EXPECT_EQ(form.Panel1.Top, 150);
        // Thirteen backs from x 495 down to 435, whatever the game, and nothing on the table.
        for (int u = 1; u <= 13; ++u)
            EXPECT_EQ(ScreenAt(500 - 5 * u, 358), "back") << "back " << u;
        // The rightmost back starts at x 495 and is 71 pixels wide, so 565 is its last column and
        // 566 is table again.
        EXPECT_EQ(ScreenAt(565, 400), "back");
        EXPECT_EQ(ScreenAt(434, 400), "table green");
        EXPECT_EQ(ScreenAt(566, 400), "table green");
        EXPECT_EQ(ScreenAt(30, 30), "table green");
    }
};

TEST_F(NewGame, CreatingTheFormFixesTheClientAreaAndStartsAGame) {
    EXPECT_EQ(form.ClientWidth, 600);
    EXPECT_EQ(form.ClientHeight, 500);
    EXPECT_EQ(form.state.game, None);
    ExpectFreshGame();
    EXPECT_FALSE(form.Timer1.Enabled() || form.Timer2.Enabled() || form.Timer3.Enabled());
}

TEST_F(NewGame, ResetsEverythingButTheChoiceOfGame) {
    ChooseAndDeal(MonteCarlo);
    form.state.trm[1][1] = game::kMarked;
    // The pair gives nokori, trjunh and kiroku something to reset.
    form.state.RemovePair({{0, 0}, {1, 0}});
    form.state.hij = 4;
    form.N2.Enabled = false;
    form.N2Click();
    ExpectFreshGame();
    EXPECT_EQ(form.state.game, MonteCarlo);
}

// Three rows give 3 * 4 = 12 or 3 * 5 = 15 cards; the stock of 40 or 37 then makes 10 or 8 groups,
// the last one partial in Monte Carlo.
struct RestartCase {
    const char* name;
    game::GameKind game;
    int cards;
    int groups;
};

class Restart : public NewGame, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, LaysTheSameDealInThreeRows) {
    const RestartCase& c = GetParam();
    ChooseAndDeal(c.game);
    form.N7Click();
    // The extra row has to land before the state is changed by hand, or the flight would still be
    // running at the restart.
    RunAnimations();
    form.state.RemovePair({{0, 1}, {1, 1}});
    form.state.trm[2][2] = game::kMarked;
    form.state.han = 1;
    form.state.hij = 3;
    // A copy, since the restart works on form.state itself.
    const auto deal = form.state.trjun;

    form.N3Click();
    // A reference, so the check after N4Click below reads the current state.
    const auto& s = form.state;
    EXPECT_EQ(s.trjun, deal);
    EXPECT_EQ(s.game, c.game);
    EXPECT_EQ(s.nokori, 52);
    EXPECT_EQ(s.dan, 3);
    EXPECT_EQ(s.han, 0);
    EXPECT_EQ(s.hij, 0);
    EXPECT_TRUE(s.kiroku.empty());
    EXPECT_EQ(s.trm[2][2], game::kUnmarked);
    EXPECT_EQ(s.TableCount(), c.cards);
    EXPECT_EQ(s.StockGroups(), c.groups);
    // With all 52 cards back in play, a cell number equals its deal index. Each probe lies 5
    // pixels inside the card's corner: Monte Carlo's cell 7 is column 2, row 1, read at (167,
    // 121).
    for (int cell = 0; cell < c.cards; ++cell)
        EXPECT_EQ(ScreenAt(20 + 71 * (cell % s.ColumnCount()) + 5,
                           20 + 96 * (cell / s.ColumnCount()) + 5),
                  Expected(deal[cell]));
    // The last group sets the left edge of the stock: 8 groups put it at x 460, and 459 is already
    // table.
    EXPECT_EQ(ScreenAt(500 - 5 * c.groups, 358), "back");
    EXPECT_EQ(ScreenAt(500 - 5 * c.groups - 1, 400), "table green");

    const platform::Surface before = form.table.Image1;
    form.N4Click();
    EXPECT_EQ(s.nokori, 52) << "the restart emptied the record";
    EXPECT_EQ(form.table.Image1, before);
}

INSTANTIATE_TEST_SUITE_P(BothGames, Restart,
                         ::testing::Values(RestartCase{"Tamore", Tamore, 12, 10},
                                           RestartCase{"MonteCarlo", MonteCarlo, 15, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewGame, CloseQuestionNoKeepsTheWindowAndYesClosesIt) {
    ChooseAndDeal(Tamore);
    const game::GameState before = form.state;
    // The answer is queued before the click, because the question is asked inside the handler.
    dialogs.answers = {MessageAnswer::No};
    form.Exit1Click();
    EXPECT_FALSE(form.Closed());
    // Stops the test before asked[0] is read from an empty list.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, ui::message::kCloseQuestion.source);
    EXPECT_EQ(dialogs.asked[0].caption, ui::kApplicationTitle.source);
    EXPECT_EQ(dialogs.asked[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(form.state.trjun, before.trjun);
    EXPECT_EQ(form.state.dan, before.dan);

    dialogs.answers = {MessageAnswer::Yes};
    form.Exit1Click();
    EXPECT_TRUE(form.Closed());
}

} // namespace
