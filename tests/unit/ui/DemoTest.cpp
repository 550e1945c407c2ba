// The demo on the form: it plays a deal to its win through the player's own paths at about a
// pair a second, its win is never the player's, and it stops at a word, at a change of the game
// or when its moves no longer hold; a position that cannot be won is said so instead.
#include "a11y/SpokenText.h"
#include "game/RemovalRecord.h"
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using enum game::GameKind;

class DemoTest : public test_support::FormTest {
protected:
    // Deal 1, which both games can win, chosen and dealt.
    void DealOne(game::GameKind game) {
        form.StartDeal(1);
        ChooseAndDeal(game);
    }
    bool StartDemoHere() { return form.StartDemo(form.state, solver::PlanDemo(form.state)); }
    int Pairs() const { return game::RecordedPairs(form.state.kiroku); }
};

TEST_F(DemoTest, PlaysTheDealToItsWinAboutAPairASecondAndTheWinIsNotThePlayers) {
    for (const game::GameKind game : {Tamore, MonteCarlo}) {
        DealOne(game);
        std::optional<record::EndedGame> ended;
        form.record.GameEnded = [&](const record::EndedGame& e) { ended = e; };
        dialogs.asked.clear();
        ASSERT_TRUE(StartDemoHere());
        EXPECT_EQ(form.TakeAnnouncement().words, i18n::Tr(ui::message::kDemoStarted));
        EXPECT_TRUE(form.DemoRunning());
        // Nothing before the first beat; then a pair, its words as a player's pair has them.
        clock.Advance(ui::kDemoPaceMs - 1);
        EXPECT_EQ(Pairs(), 0);
        const std::int64_t started = clock.Now() + 1;
        std::int64_t lastMoveAt = started - ui::kDemoPaceMs;
        int pairs = 0;
        int rows = form.state.dan;
        std::int64_t stillSince = lastMoveAt;
        while (form.DemoRunning() || form.Animating()) {
            ASSERT_TRUE(clock.FireNext(clock.Now() + 60'000));
            const bool paired = Pairs() > pairs;
            if (!paired && form.state.dan == rows) {
                if (!form.Animating() && stillSince < lastMoveAt)
                    stillSince = clock.Now();
                continue;
            }
            // Each move, a pair or a row, a beat after the last one, or as soon as its
            // animation is over when that takes longer.
            EXPECT_GE(clock.Now() - lastMoveAt, ui::kDemoPaceMs);
            EXPECT_LE(clock.Now(),
                      std::max(lastMoveAt + ui::kDemoPaceMs, stillSince + ui::kDemoWaitMs));
            lastMoveAt = clock.Now();
            rows = form.state.dan;
            if (paired) {
                ++pairs;
                EXPECT_EQ(form.TakeAnnouncement().words, a11y::PairTaken(form.state));
            }
        }
        EXPECT_EQ(form.state.nokori, 0);
        EXPECT_EQ(pairs, 26);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(ended->finished.won);
        EXPECT_TRUE(ended->finished.demo);
        // The game's own end: the success question, answered no.
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_EQ(dialogs.asked.back().text, i18n::Tr(ui::message::kSuccess));
        EXPECT_FALSE(form.DemoRunning());
    }
}

TEST_F(DemoTest, StoppingLeavesThePositionItReached) {
    DealOne(Tamore);
    ASSERT_TRUE(StartDemoHere());
    while (Pairs() < 2)
        ASSERT_TRUE(clock.FireNext(clock.Now() + 60'000));
    form.StopDemo();
    EXPECT_EQ(form.TakeAnnouncement().words, i18n::Tr(ui::message::kDemoStopped));
    const std::string record = form.state.kiroku;
    RunAnimations();
    clock.Advance(10 * ui::kDemoPaceMs);
    EXPECT_EQ(form.state.kiroku, record);
    EXPECT_FALSE(form.DemoRunning());
    // The game was touched by the demo: kept so, and never the player's win.
    EXPECT_TRUE(form.record.Progress().demo);
    EXPECT_TRUE(form.Save().demo);
}

TEST_F(DemoTest, AnotherMoveOrANewDealEndsIt) {
    const std::function<void()> moves[] = {[&] { form.N4Click(); }, [&] { form.N3Click(); },
                                           [&] { form.N2Click(); }};
    for (const auto& move : moves) {
        DealOne(Tamore);
        ASSERT_TRUE(StartDemoHere());
        clock.Advance(ui::kDemoPaceMs + 10);
        ASSERT_EQ(Pairs(), 1);
        move();
        const std::string record = form.state.kiroku;
        clock.Advance(5 * ui::kDemoPaceMs);
        EXPECT_EQ(form.state.kiroku, record);
        EXPECT_FALSE(form.DemoRunning());
    }
}

TEST_F(DemoTest, APositionThatCannotBeWonIsSaidSoAndAStalePlanIsRefused) {
    form.StartDeal(2); // lost as タモレ from its start
    ChooseAndDeal(Tamore);
    EXPECT_TRUE(StartDemoHere());
    EXPECT_FALSE(form.DemoRunning());
    EXPECT_EQ(dialogs.Texts().back(), i18n::Tr(ui::message::kCannotWin));

    DealOne(Tamore);
    const game::GameState asked = form.state;
    const solver::DemoPlan plan = solver::PlanDemo(asked);
    form.N7Click();
    RunAnimations();
    EXPECT_FALSE(form.StartDemo(asked, plan));
    EXPECT_FALSE(form.DemoRunning());
    // On the panel there is no game to play.
    form.N2Click();
    EXPECT_FALSE(form.StartDemo(form.state, plan));
}

} // namespace
