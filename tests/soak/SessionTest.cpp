// The session must drive the form as the window would and replay a run exactly, or a shrunk
// failure would not fail again.
#include "tests/soak/Session.h"

#include "tests/soak/Replay.h"
#include "tests/support/SyntheticSheet.h"

#include <gtest/gtest.h>

namespace {

using soak::Event;
using soak::Kind;

// Unless a test says otherwise, an event answers No to a question and lets 1 ms pass.
Event At(Kind kind, int a = 0, int b = 0, int waitMs = 1) {
    return {kind, a, b, false, 0, waitMs};
}

// Cells are numbered along the rows from zero, five to a row, so 7 = 1 * 5 + 2 is trm[2][1].
TEST(Session, CellAndStockEventsHitWhatTheyName) {
    soak::Session session(5);
    ASSERT_FALSE(session.Apply(At(Kind::Button, 2)));
    ASSERT_FALSE(session.Apply(At(Kind::RunUntilIdle)));
    const ui::TForm1& form = session.Form();
    ASSERT_EQ(form.state.dan, 4);

    // Both ends of a byte's range must hit the same card, so b can never push the press into a
    // neighbouring cell.
    for (int b : {0, 255}) {
        ASSERT_FALSE(session.Apply(At(Kind::ClickCell, 7, b)));
        EXPECT_EQ(form.state.trm[2][1], game::kMarked) << "cell 7 is column 2 of row 1";
        // Clears the mark, so that the second round starts from an unmarked card too.
        ASSERT_FALSE(session.Apply(At(Kind::Click, 5, 480)));
        EXPECT_EQ(form.state.trm[2][1], game::kUnmarked);
    }
    for (int a : {0, 255}) {
        ASSERT_FALSE(session.Apply(At(Kind::ClickStock, a, 255 - a)));
        EXPECT_TRUE(form.table.timeon);
        // Lets the deal finish before the next press on the stock.
        ASSERT_FALSE(session.Apply(At(Kind::RunUntilIdle)));
    }
    // Four opening rows and one from each of the two presses.
    EXPECT_EQ(form.state.dan, 6);
}

TEST(Session, PanelTakesThePressesOnItWhileItShows) {
    soak::Session session(5);
    const ui::TForm1& form = session.Form();
    ASSERT_FALSE(session.Apply(At(Kind::Click, 300, 160)));
    EXPECT_TRUE(form.Panel1.Visible);
    // The two pixels agree only while no card has been drawn under the press.
    EXPECT_EQ(form.table.Image1.Pixel(300, 160), form.table.Image1.Pixel(20, 20))
        << "a press on the panel reaches no card and redraws nothing";
    ASSERT_FALSE(session.Apply(At(Kind::Click, 216 + 40, 150 + 100)));
    EXPECT_FALSE(form.Panel1.Visible) << "a press on its second button chooses";
    EXPECT_EQ(form.state.game, game::GameKind::MonteCarlo);
    ASSERT_FALSE(session.Apply(At(Kind::Button, 1)));
    EXPECT_EQ(form.state.game, game::GameKind::MonteCarlo) << "a hidden button takes no press";
}

TEST(Session, ClosedWindowIsOpenedAgainWithTheGameItKept) {
    soak::Session session(5);
    // No run until idle follows, so the window is closed while the opening rows are still being
    // dealt.
    ASSERT_FALSE(session.Apply(At(Kind::Button, 1)));
    Event close = At(Kind::Menu, static_cast<int>(soak::Command::Exit1));
    ASSERT_FALSE(session.Apply(close));
    EXPECT_FALSE(session.Form().Panel1.Visible) << "No keeps the window";
    // A copy, because closing replaces the form and a reference into the old one would dangle.
    const auto before = session.Form().state;
    close.yes = true;
    ASSERT_FALSE(session.Apply(close));
    EXPECT_FALSE(session.Form().Panel1.Visible) << "the kept game comes back";
    EXPECT_EQ(session.Form().state.trjun, before.trjun);
    EXPECT_LT(before.dan, 4) << "closed during the opening deal";
    EXPECT_EQ(session.Form().state.dan, 4) << "kept with all the opening deal's rows";
    EXPECT_EQ(session.tally().abandoned, 1);
    // With no game chosen, the next window shows the panel.
    ASSERT_FALSE(session.Apply(At(Kind::Menu, static_cast<int>(soak::Command::N2))));
    // This event still answers Yes from the close above.
    ASSERT_FALSE(session.Apply(close));
    EXPECT_TRUE(session.Form().Panel1.Visible);
}

TEST(Session, ReplayEndsWhereTheRunEnded) {
    const soak::Script script = soak::Generate(11, 600);
    soak::Session first(script.seed);
    soak::Session second(script.seed);
    // Both sessions advance in step within one process, so state shared between them would also
    // show up as a difference.
    for (const Event& e : script.events) {
        ASSERT_FALSE(first.Apply(e));
        ASSERT_FALSE(second.Apply(e));
    }
    EXPECT_EQ(first.Form().state.trjun, second.Form().state.trjun);
    EXPECT_EQ(first.Form().state.kiroku, second.Form().state.kiroku);
    EXPECT_EQ(first.Form().table.Image1, second.Form().table.Image1);
    // Without ticks the comparisons above would say nothing about the timers.
    EXPECT_GT(first.tally().ticks, 0);
}

TEST(Shrink, KeepsJustTheEventsThatTogetherFail) {
    // Fails when an x is typed and a deal is asked for later: the two events that matter lie
    // far apart among many that do not.
    soak::Script script = soak::Generate(3, 300);
    // Takes out every generated event that could satisfy the predicate, leaving just the two
    // planted below.
    for (Event& e : script.events)
        if (e.kind == Kind::Key || e.kind == Kind::Menu)
            e = At(Kind::Resize);
    script.events[40] = At(Kind::Key, 'x');
    script.events[250] = At(Kind::Menu, static_cast<int>(soak::Command::N7));
    // Order matters: a menu command counts only after an x, so neither event fails alone.
    auto fails = [](const soak::Script& candidate) {
        bool typed = false;
        for (const Event& e : candidate.events) {
            typed = typed || (e.kind == Kind::Key && e.a == 'x');
            if (typed && e.kind == Kind::Menu)
                return true;
        }
        return false;
    };
    const soak::Script shrunk = soak::Shrink(script, fails);
    ASSERT_EQ(shrunk.events.size(), 2u);
    EXPECT_EQ(shrunk.events[0], script.events[40]);
    EXPECT_EQ(shrunk.events[1], script.events[250]);
    EXPECT_EQ(shrunk.seed, script.seed);
}

TEST(SimulatedClock, MessageOpenInsideATickNeverTurnsTheClockBack) {
    test_support::SimulatedClock clock;
    platform::Timer timer(clock, 20);
    int ticks = 0;
    timer.OnTimer = [&] {
        if (++ticks == 1)
            clock.Advance(1000); // a message open for a second; the timers go on meanwhile
    };
    timer.SetEnabled(true);
    clock.Advance(100);
    EXPECT_GE(clock.Now(), 1020);
    // The first tick comes at 20 ms and its message runs the clock to 1020, which fires 50 more,
    // at 40, 60 and so on to 1020. The outer advance was to end at 100, already past, so it adds
    // none.
    EXPECT_EQ(ticks, 51);
    clock.Advance(20);
    EXPECT_EQ(ticks, 52);
}

TEST(SimulatedClock, FireNextStepsOneTickAtATime) {
    test_support::SimulatedClock clock;
    platform::Timer fast(clock, 20);
    platform::Timer slow(clock, 50);
    std::string order;
    fast.OnTimer = [&] { order += 'f'; };
    slow.OnTimer = [&] { order += 's'; };
    fast.SetEnabled(true);
    slow.SetEnabled(true);
    while (clock.FireNext(100))
        order += '|';
    // Each bar ends one call, so two timers fired by a single call would show as letters side by
    // side. The ticks fall at 20, 40, 50, 60, 80, 100 and 100 ms; where both are due at 100, the
    // slow timer goes first.
    EXPECT_EQ(order, "f|f|s|f|f|s|f|");
    EXPECT_EQ(clock.Now(), 100);
    // The next tick is due at 120, beyond the limit, so nothing fires.
    EXPECT_FALSE(clock.FireNext(100));
}

} // namespace
