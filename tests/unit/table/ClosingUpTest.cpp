// The closing-up after a removal, tick by tick on the synthetic sheet, and its hand-off to the
// refill flight.
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::Cell;
using game::GameKind;
using enum game::GameKind;
using test_support::Expected;

class ClosingUp : public test_support::FormTest {
protected:
    // Lays out a table whose only touching pair of equal rank that matters is (a, b), removes
    // it through the judgement and leaves the closing-up to the clock.
    void RemoveThrough(GameKind game, int dan, const std::vector<int>& removed, Cell a, Cell b) {
        Lay(game, dan, removed);
        std::vector<int> ranks;
        for (int k = 0; k < form.state.nokori; ++k)
            ranks.push_back(k % 13);
        // b takes a's rank; when that would make five, the last other card of the rank takes
        // b's old one.
        const int na = form.state.CellNumber(a);
        const int nb = form.state.CellNumber(b);
        if (std::count(ranks.begin(), ranks.end(), ranks[na]) == game::kSuits)
            for (int k = static_cast<int>(ranks.size()) - 1; k >= 0; --k)
                if (k != na && ranks[k] == ranks[na]) {
                    ranks[k] = ranks[nb];
                    break;
                }
        ranks[nb] = ranks[na];
        test_support::ArrangeRanks(form.state, ranks);
        form.hyouji();
        before = form.state;
        form.state.trm[a.column][a.row] = game::kMarked;
        form.state.trm[b.column][b.row] = game::kMarked;
        form.hanbetu();
        ASSERT_TRUE(form.Timer2.Enabled());
        ASSERT_EQ(form.state.nokori, before.nokori - 2);
    }
    // What each cell of the table (and the row below it) shows on the screen.
    std::vector<std::string> Frame() const {
        std::vector<std::string> cells;
        const int columns = form.state.ColumnCount();
        for (int cell = 0; cell < columns * (form.state.dan + 1); ++cell)
            cells.push_back(ScreenAt(20 + 71 * (cell % columns) + 35,
                                     20 + form.table.tatey * (cell / columns) + 5));
        return cells;
    }
    // The card at deal-order index p, as the screen names it.
    std::string Card(int p) const { return Expected(form.state.trjun[p]); }
    void Tick() { clock.Advance(100); }

    game::GameState before;
};

TEST_F(ClosingUp, TamoreHolesInOneColumnCloseUpAndHandOver) {
    RemoveThrough(Tamore, 3, {}, {1, 1}, {1, 2}); // cells 5 and 9
    EXPECT_EQ(form.table.t2k, 1);
    Tick();
    EXPECT_EQ(form.table.t2k, 1);
    // Tick 1 shows the holes where the pair was.
    std::vector<std::string> frame = Frame();
    EXPECT_EQ(frame[5], "table green");
    EXPECT_EQ(frame[6], Card(6));
    EXPECT_EQ(frame[9], "table green");
    Tick();
    EXPECT_EQ(form.table.t2k, 2) << "the second hole reached the counting cell";
    for (int tick = 3; tick <= 6; ++tick)
        Tick();
    EXPECT_EQ(form.table.t2k, 3);
    const std::vector<std::string> closed = Frame();
    const int remaining[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11};
    for (int cell = 0; cell < 10; ++cell)
        EXPECT_EQ(closed[cell], Card(remaining[cell])) << "cell " << cell;
    EXPECT_EQ(closed[10], "table green");
    EXPECT_EQ(closed[11], "table green");
    for (int tick = 7; tick <= 9; ++tick) {
        Tick();
        EXPECT_EQ(Frame(), closed) << "tick " << tick;
        EXPECT_TRUE(form.Timer2.Enabled());
    }
    Tick(); // tick 10: the hand-off
    EXPECT_FALSE(form.Timer2.Enabled());
    EXPECT_TRUE(form.Timer1.Enabled());
    EXPECT_TRUE(form.table.timeon);
    EXPECT_EQ(form.Timer1.Tag, 0);
    EXPECT_EQ(form.Timer2.Tag, 1);
    EXPECT_EQ(form.table.t1x1, 162);
    EXPECT_EQ(form.table.t1y1, 20 + 2 * form.table.tatey);
    EXPECT_EQ(Expected(game::CardCode(form.table.t1m[1], form.table.t1s[1])), Card(12));
    EXPECT_EQ(Expected(game::CardCode(form.table.t1m[2], form.table.t1s[2])), Card(13));
    RunAnimations();
    EXPECT_EQ(form.Timer2.Tag, 0);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

TEST_F(ClosingUp, MonteCarloLastCardIsShownNowhereForOneTick) {
    RemoveThrough(MonteCarlo, 3, {}, {0, 1}, {0, 2}); // cells 5 and 10
    for (int tick = 1; tick <= 3; ++tick)
        Tick();
    const std::string lastCard = Frame()[14];
    EXPECT_EQ(lastCard, Card(14));
    Tick(); // tick 4: holes at column 3 of rows 1 and 2
    EXPECT_EQ(form.table.t2k, 2);
    const std::vector<std::string> frame = Frame();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), lastCard), 0);
    EXPECT_EQ(frame.size() - std::count(frame.begin(), frame.end(), "table green"), 12u);
    Tick();
    EXPECT_EQ(Frame()[13], lastCard);
    for (int tick = 6; tick <= 13; ++tick)
        Tick();
    EXPECT_TRUE(form.Timer2.Enabled()) << "still running after tick 13";
    Tick();
    EXPECT_FALSE(form.Timer2.Enabled()) << "ended after tick 14";
    EXPECT_TRUE(form.Timer1.Enabled());
    EXPECT_EQ(form.table.t1x1, 233);
}

TEST_F(ClosingUp, MonteCarloPairAtTheRightEndOfTheLastRow) {
    RemoveThrough(MonteCarlo, 3, {}, {3, 2}, {4, 2});
    EXPECT_EQ(form.table.t2k, 3);
    Tick();
    const std::vector<std::string> first = Frame();
    for (int cell = 0; cell < 13; ++cell)
        EXPECT_EQ(first[cell], Card(cell));
    EXPECT_EQ(first[13], "table green");
    EXPECT_EQ(first[14], "table green");
    for (int tick = 2; tick <= 5; ++tick) {
        Tick();
        EXPECT_EQ(Frame(), first);
        EXPECT_TRUE(form.Timer2.Enabled());
    }
    Tick();
    EXPECT_FALSE(form.Timer2.Enabled()) << "six ticks";
}

TEST_F(ClosingUp, TamoreVerticalPairInTheLastColumnNeverWalksTheLastCell) {
    RemoveThrough(Tamore, 3, {}, {3, 1}, {3, 2});
    EXPECT_EQ(form.table.t2k, 2);
    while (form.Timer2.Enabled()) {
        Tick();
        if (form.Timer2.Enabled()) {
            EXPECT_EQ(Frame()[11], "table green");
        }
    }
}

TEST_F(ClosingUp, RefillThatEmptiesTheStock) {
    // Ranks run 0, 1, 2, ... in deal order, so once the pair of elevens has gone no two
    // touching cards pair and the stuck check speaks.
    RemoveThrough(Tamore, 12, test_support::Indexes(0, 2), {0, 6}, {1, 6});
    while (form.Timer2.Enabled())
        Tick();
    const auto& t = form.table;
    EXPECT_EQ(t.t1x2, 495);
    EXPECT_EQ(form.Timer2.Tag, 2);
    for (int x = 400; x < 600; x += 5)
        EXPECT_NE(test_support::Describe(form.table.Snapshot().Pixel(x, 400)), "back") << "x " << x;
    dialogs.answers.clear();
    RunAnimations();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{ui::message::kNoCardCanBeTakenKana.source});
    EXPECT_EQ(form.Timer2.Tag, 0);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

TEST_F(ClosingUp, RefillLeavingTenStockGroups) {
    RemoveThrough(Tamore, 3, {}, {0, 0}, {1, 0});
    while (form.Timer2.Enabled())
        Tick();
    const auto& t = form.table;
    EXPECT_EQ(t.t1x2, 445);
    EXPECT_EQ(form.Timer2.Tag, 1);
    EXPECT_EQ(test_support::Describe(form.table.Snapshot().Pixel(449, 400)), "table green");
    EXPECT_EQ(test_support::Describe(form.table.Snapshot().Pixel(450, 400)), "back");
    RunAnimations();
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

TEST_F(ClosingUp, MonteCarloRefillLeavesTheStockBandAsTheHandOffDrewIt) {
    RemoveThrough(MonteCarlo, 3, {}, {0, 0}, {1, 0});
    while (form.Timer2.Enabled())
        Tick();
    // Bare from x 416 to 537 but for the patch and the new top back; the old stack beyond,
    // outside the flight, stays on the screen until the redraw after it.
    const platform::Rect flight = form.table.FlightRect();
    ASSERT_LT(flight.right, 537);
    const auto& shot = form.table.Snapshot();
    EXPECT_EQ(test_support::Describe(shot.Pixel(416, 400)), "table green");
    EXPECT_EQ(test_support::Describe(shot.Pixel(form.table.t1x2 + 5, 400)), "back");
    clock.Advance(20 * 10);
    ASSERT_TRUE(form.table.timeon);
    EXPECT_EQ(test_support::Describe(form.table.Image1.Pixel(537, 400)), "back") << "the old stack";
}

TEST_F(ClosingUp, LastPairEndsWithoutTheStuckCheckAndUndoBringsItBack) {
    RemoveThrough(Tamore, 13, test_support::Indexes(0, 50), {0, 0}, {1, 0});
    EXPECT_EQ(form.state.nokori, 0);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{ui::message::kSuccess.source});
    EXPECT_EQ(dialogs.asked[0].caption, ui::message::kSuccessCaption.source);
    EXPECT_EQ(dialogs.asked[0].icon, platform::MessageIcon::Exclamation);
    Tick();
    Tick();
    EXPECT_TRUE(form.Timer2.Enabled());
    Tick(); // the first hole reaches the last column
    EXPECT_FALSE(form.Timer2.Enabled());
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_EQ(dialogs.asked.size(), 1u) << "no stuck check on an empty table";
    EXPECT_EQ(form.table.Image1, FullRedraw());
    EXPECT_EQ(ScreenAt(30, 30), "table green");

    form.N4Click();
    EXPECT_EQ(form.state.nokori, 2);
    EXPECT_EQ(ScreenAt(30, 30), Card(50));
    EXPECT_EQ(ScreenAt(100, 30), Card(51));
}

TEST_F(ClosingUp, NoStockWithAShortLastRowEndsAtColumnThreeOfRowTwo) {
    RemoveThrough(Tamore, 3, test_support::Indexes(0, 40), {0, 0}, {1, 0});
    int ticks = 0;
    while (form.Timer2.Enabled() && ticks < 50) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_FALSE(form.table.timeon);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

TEST_F(ClosingUp, FailedJudgementDuringAClosingUpLeavesTheDrawingToIt) {
    RemoveThrough(Tamore, 3, {}, {1, 1}, {1, 2});
    Tick();
    form.Image1MouseDown(50, 30);
    form.Image1MouseDown(270, 30); // not touching
    EXPECT_EQ(form.state.nokori, 50);
    EXPECT_TRUE(form.Timer2.Enabled());
    RunAnimations();
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

} // namespace
