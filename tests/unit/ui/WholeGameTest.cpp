// Whole games on the form, played from fixed seeds by the hint-following player, and commands
// that arrive while an animation runs.
#include "tests/support/FormFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "ui/FormLayout.h"

#include <gtest/gtest.h>

namespace {

using enum game::GameKind;
using platform::MessageAnswer;
using test_support::GameEnd;

// Seeds whose deal the hint-following player wins.
constexpr std::uint64_t kTamoreSeed = 36;
constexpr std::uint64_t kMonteCarloSeed = 12;

class SeededForm : public test_support::FormTest {
protected:
    // The seed is set before the suite's first form exists and put back afterwards, so tests of
    // other suites in the same process don't deal from this one.
    static void SetUpTestSuite() { test_support::testSeed = kTamoreSeed; }
    static void TearDownTestSuite() { test_support::testSeed = 20261215; }

    // Asks for a hint and clicks the pair it shows; false when there is none.
    bool RemoveHintedPair() {
        // A hint without a pair asks a message instead of marking cards, so a grown message count
        // is how the missing pair is noticed.
        const std::size_t messages = dialogs.asked.size();
        form.N8Click();
        if (dialogs.asked.size() != messages)
            return false;
        // Both marks are collected, row by row, before the first click; at() throws if the hint
        // marked fewer than two cards.
        std::vector<game::Cell> marked;
        for (int row = 0; row < game::kGridRows; ++row)
            for (int column = 0; column < game::kGridColumns; ++column)
                if (form.state.trm[column][row] == game::kMarked)
                    marked.push_back({column, row});
        test_support::ClickCell(form, marked.at(0));
        test_support::ClickCell(form, marked.at(1));
        return true;
    }
    // Runs the interrupted animation out, then checks that both timers rest, that the picture
    // built up step by step equals a full redraw, and that card flags, count and record agree.
    void ExpectSettled() {
        RunAnimations();
        EXPECT_FALSE(form.table.timeon);
        EXPECT_FALSE(form.Timer1.Enabled());
        EXPECT_FALSE(form.Timer2.Enabled());
        EXPECT_EQ(form.Timer2.Tag, 0);
        EXPECT_EQ(form.table.Image1, FullRedraw());
        int inPlay = 0;
        for (game::Flag flag : form.state.trjunh)
            inPlay += flag;
        EXPECT_EQ(inPlay, form.state.nokori);
        // Each card taken adds two digits to the record: with 48 cards in play, 4 are gone and the
        // record holds 8 characters.
        EXPECT_EQ(form.state.kiroku.size(), static_cast<std::size_t>(2 * (52 - inPlay)));
    }
};

struct WholeGameCase {
    const char* name;
    game::GameKind game;
    // Has to be a seed that wins for this very game, since both tests assert a win.
    std::uint64_t seed;
};

class WholeGame : public SeededForm, public ::testing::WithParamInterface<WholeGameCase> {
protected:
    // The seed must be in place before N2Click, which picks it up; the button then deals the
    // chosen game.
    void StartSeeded() {
        test_support::testSeed = GetParam().seed;
        form.N2Click();
        GetParam().game == Tamore ? form.Button1Click() : form.Button2Click();
    }
};

TEST_P(WholeGame, WonThenYesStartsANewGame) {
    StartSeeded();
    // Queued before play begins, because the success question is asked while PlayToTheEnd is still
    // running.
    dialogs.answers = {MessageAnswer::Yes};
    ASSERT_EQ(test_support::PlayToTheEnd(form, clock, dialogs), GameEnd::Won);
    const auto& success = dialogs.asked.back();
    EXPECT_EQ(success.text, ui::message::kSuccess.source);
    EXPECT_EQ(success.caption, ui::message::kSuccessCaption.source);
    EXPECT_TRUE(form.Panel1.Visible);
    EXPECT_EQ(form.state.dan, 0);
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_TRUE(form.state.kiroku.empty());
    EXPECT_EQ(form.state.game, GetParam().game) << "a new game keeps the choice until the next";
}

TEST_P(WholeGame, WonThenNoLeavesTheEmptyTableFromWhichUndoWorks) {
    StartSeeded();
    dialogs.answers = {MessageAnswer::No};
    ASSERT_EQ(test_support::PlayToTheEnd(form, clock, dialogs), GameEnd::Won);
    EXPECT_EQ(dialogs.asked.back().text, ui::message::kSuccess.source);
    EXPECT_FALSE(form.Panel1.Visible);
    // All 26 pairs at four digits each make 104, so the last pair sits at 100 to 103. It is read
    // now because undo takes it off the record.
    EXPECT_EQ(form.state.kiroku.size(), 104u);
    const int first = std::stoi(form.state.kiroku.substr(100, 2));
    const int second = std::stoi(form.state.kiroku.substr(102, 2));
    RunAnimations();
    EXPECT_EQ(form.table.Image1, FullRedraw());
    EXPECT_EQ(ScreenAt(40, 40), "table green");

    form.N4Click();
    EXPECT_EQ(form.state.nokori, 2);
    EXPECT_EQ(form.state.trjunh[first], 1);
    EXPECT_EQ(form.state.trjunh[second], 1);
    // The point that was green on the empty table now lies on the pair's first card.
    EXPECT_EQ(ScreenAt(40, 40), test_support::Expected(form.state.trjun[first]));
}

INSTANTIATE_TEST_SUITE_P(BothGames, WholeGame,
                         ::testing::Values(WholeGameCase{"Tamore", Tamore, kTamoreSeed},
                                           WholeGameCase{"MonteCarlo", MonteCarlo,
                                                         kMonteCarloSeed}),
                         [](const auto& info) { return std::string(info.param.name); });

class DuringAnimation : public SeededForm {
protected:
    // Takes one pair, leaving 50 cards, and stops 200 ms into the closing-up, so each test's
    // command arrives while Timer2 is still running.
    void SetUp() override {
        form.N2Click();
        ChooseAndDeal(Tamore);
        ASSERT_TRUE(RemoveHintedPair());
        ASSERT_TRUE(form.Timer2.Enabled());
        clock.Advance(200);
    }
};

TEST_F(DuringAnimation, DealDuringAClosingUp) {
    form.N7Click();
    EXPECT_FALSE(form.Timer2.Enabled());
    EXPECT_EQ(form.state.dan, 5);
    ExpectSettled();
}

TEST_F(DuringAnimation, UndoDuringTheRefillFlight) {
    // Timer1 starts once the closing-up gives way to the refill; small steps stop close to that
    // moment, and 100 ms more leaves the card in mid-flight.
    while (!form.Timer1.Enabled())
        clock.Advance(10);
    clock.Advance(100);
    ASSERT_TRUE(form.table.timeon);
    form.N4Click();
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_EQ(form.state.nokori, 52);
    ExpectSettled();
}

TEST_F(DuringAnimation, SecondRemovalDuringAClosingUp) {
    ASSERT_TRUE(RemoveHintedPair()) << "this deal holds a second pair";
    // Two pairs are gone, 52 - 4 = 48, although the first closing-up never finished.
    EXPECT_EQ(form.state.nokori, 48);
    EXPECT_TRUE(form.Timer2.Enabled());
    ExpectSettled();
}

TEST_F(DuringAnimation, RestartAndNewGameDuringAClosingUp) {
    form.N3Click();
    EXPECT_FALSE(form.Timer2.Enabled());
    EXPECT_EQ(form.state.dan, 3);
    ExpectSettled();
    // Taking a pair sets a fresh closing-up going for N2Click to interrupt; if the hint finds
    // none, the restart must at least have brought all 52 cards back.
    ASSERT_TRUE(RemoveHintedPair() || form.state.nokori == 52);
    form.N2Click();
    EXPECT_FALSE(form.Timer2.Enabled());
    const platform::Surface newGame = form.table.Image1;
    // Long enough for a timer left running to fire and spoil the picture kept above.
    clock.Advance(5000);
    EXPECT_EQ(form.table.Image1, newGame) << "nothing of the old game is drawn later";
}

} // namespace
