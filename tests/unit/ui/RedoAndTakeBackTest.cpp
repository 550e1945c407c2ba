// Redo and the way back to a winnable position on the form: redo takes the pair as the
// player's clicks did, its closing-up and refill the same frame by frame, and tells of it as of a
// pair taken; it does nothing on the panel or with nothing to redo. The way back undoes its
// pairs, says how many, and leaves them to redo; its other answers change nothing, and an
// answer for a position the game has left is dropped.
#include "game/Partners.h"
#include "solver/TakeBack.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "ui/FormLayout.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using enum game::GameKind;
using solver::TakeBackAnswer;

// What the moves change: the cards in play, the record, what redo would take.
struct Cards {
    std::array<game::Flag, game::kDeckSize> inPlay;
    int nokori;
    std::string record;
    std::string redo;
    bool operator==(const Cards&) const = default;
};

class RedoForm : public test_support::FormTest {
protected:
    Cards Now() const {
        return {form.state.trjunh, form.state.nokori, form.state.kiroku, form.state.redoRecord};
    }
    // Clicks the hint's pair, or deals a row when there is none; false when neither can be done.
    bool TakeHintedPairOrDeal() {
        const std::vector<game::Cell> pair = HintedPair();
        if (pair.size() == 2) {
            test_support::ClickCell(form, pair[0]);
            test_support::ClickCell(form, pair[1]);
        } else if (!form.state.StockEmpty()) {
            form.N7Click();
        } else {
            return false;
        }
        RunAnimations();
        return true;
    }
    // The screen at each frame of what runs now, until everything rests.
    std::vector<platform::Surface> Frames() {
        std::vector<platform::Surface> frames{form.table.Image1};
        for (int frame = 0; form.Animating() && frame < 1000; ++frame) {
            clock.Advance(ui::kFlightFrameMs);
            frames.push_back(form.table.Image1);
        }
        return frames;
    }
    // Deals Tamore and takes pairs by the hint (rows when there is none).
    void DealAndTake(int pairs) {
        ChooseAndDeal(Tamore);
        for (int taken = 0; taken < pairs;) {
            const int before = form.state.nokori;
            ASSERT_TRUE(TakeHintedPairOrDeal()) << "stuck after " << taken << " pairs";
            taken += form.state.nokori < before ? 1 : 0;
        }
    }
};

TEST_F(RedoForm, TakesThePairAgainFrameByFrameAsTheClicksDid) {
    ChooseAndDeal(Tamore);
    const std::vector<game::Cell> pair = HintedPair();
    ASSERT_EQ(pair.size(), 2u);
    const int firstCell = form.state.CellNumber(pair[0]);
    const platform::Surface before = form.table.Image1;
    test_support::ClickCell(form, pair[0]);
    test_support::ClickCell(form, pair[1]);
    const std::string clicked = form.TakeAnnouncement().words;
    const std::vector<platform::Surface> byClicks = Frames();
    const Cards taken = Now();

    form.N4Click();
    RunAnimations();
    ASSERT_TRUE(form.table.Image1 == before);
    const std::uint64_t revision = form.KeptRevision();
    form.RedoClick();
    const a11y::Announcement words = form.TakeAnnouncement();
    EXPECT_GT(form.KeptRevision(), revision);
    EXPECT_EQ(words.words, clicked);
    EXPECT_EQ(words.words, a11y::PairTaken(form.state));
    EXPECT_EQ(form.CursorAt(), (ui::CursorPlace{false, firstCell}));
    const std::vector<platform::Surface> byRedo = Frames();
    EXPECT_EQ(Now(), taken);
    ASSERT_EQ(byRedo.size(), byClicks.size());
    // The clicks left the first card marked on the screen until the closing-up's first step
    // drew over it; from that step on, the frames are the same.
    for (std::size_t k = ui::kClosingUpStepMs / ui::kFlightFrameMs; k < byRedo.size(); ++k)
        EXPECT_TRUE(byRedo[k] == byClicks[k]) << "frame " << k << " of " << byRedo.size();
}

TEST_F(RedoForm, DoesNothingWithNothingToRedoOrOnThePanel) {
    DealAndTake(2);
    form.TakeAnnouncement();
    const std::uint64_t revision = form.KeptRevision();
    const Cards cards = Now();
    const platform::Surface screen = form.table.Image1;
    form.RedoClick();
    EXPECT_FALSE(form.Animating());
    EXPECT_EQ(Now(), cards);
    EXPECT_EQ(form.KeptRevision(), revision);
    EXPECT_TRUE(form.table.Image1 == screen);
    EXPECT_EQ(form.TakeAnnouncement().words, "");

    // Pairs to redo under the panel stay there until a game is chosen.
    form.N4Click();
    RunAnimations();
    form.Panel1.Visible = true;
    const Cards undone = Now();
    form.RedoClick();
    EXPECT_FALSE(form.Animating());
    EXPECT_EQ(Now(), undone);

    form.N2Click();
    EXPECT_EQ(form.state.redoRecord, "") << "a new game forgets them";
    form.RedoClick();
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_TRUE(dialogs.asked.empty());
}

// A pair on the table other than the one redo takes next.
std::optional<std::pair<int, int>> OtherPair(const game::GameState& state) {
    const auto redo = state.RedoPair();
    const int redoFirst = redo ? state.CellNumber(redo->first) : -1;
    for (int cell = 0; cell < state.TableCount(); ++cell)
        for (const int partner : game::PartnersOf(state, cell))
            if (cell < partner && cell != redoFirst)
                return std::pair{cell, partner};
    return std::nullopt;
}

TEST_F(RedoForm, ThePairClickedThatRedoWouldTakeKeepsTheRestToRedo) {
    // A deal whose table holds another pair besides redo's once that pair is clicked.
    std::optional<std::pair<int, int>> other;
    for (game::DealNumber deal = 1; deal < 20 && !other; ++deal) {
        form.StartDeal(deal);
        DealAndTake(3);
        form.N4Click();
        form.N4Click();
        RunAnimations();
        const std::string rest = form.state.redoRecord.substr(game::kRecordDigitsPerPair);
        const auto next = form.state.RedoPair();
        ASSERT_TRUE(next);
        test_support::ClickCell(form, next->first);
        test_support::ClickCell(form, next->second);
        RunAnimations();
        ASSERT_EQ(form.state.redoRecord, rest) << "deal " << deal;
        other = OtherPair(form.state);
    }
    // Any other pair clicked forgets it.
    ASSERT_TRUE(other) << "no other pair on the table";
    ASSERT_NE(form.state.redoRecord, "");
    test_support::ClickCell(form, form.state.CellAt(other->first));
    test_support::ClickCell(form, form.state.CellAt(other->second));
    RunAnimations();
    EXPECT_EQ(game::RecordedPairs(form.state.kiroku), 3);
    EXPECT_EQ(form.state.redoRecord, "");
}

TEST_F(RedoForm, RedoOfTheLastPairWinsTheGameAsTheClicksDid) {
    test_support::testSeed = 36; // a deal the hint-following player wins
    form.N2Click();
    test_support::testSeed = 20261215;
    ChooseAndDeal(Tamore);
    ASSERT_EQ(test_support::PlayToTheEnd(form, clock, dialogs), test_support::GameEnd::Won);
    ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{ui::message::kSuccess.source});
    form.N4Click();
    EXPECT_TRUE(form.GameInProgress());
    form.RedoClick();
    RunAnimations();
    EXPECT_EQ(form.state.nokori, 0);
    EXPECT_FALSE(form.GameInProgress());
    // Answered No, as the first time: the empty table stays.
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>(2, ui::message::kSuccess.source)));
}

TEST_F(RedoForm, TakeBackUndoesThePairsSaysHowManyAndLeavesThemToRedo) {
    DealAndTake(3);
    const Cards played = Now();
    const std::uint64_t revision = form.KeptRevision();
    dialogs.asked.clear();
    form.TakeBack(2);
    EXPECT_EQ(game::RecordedPairs(form.state.kiroku), 1);
    EXPECT_EQ(game::RecordedPairs(form.state.redoRecord), 2);
    EXPECT_GT(form.KeptRevision(), revision);
    EXPECT_TRUE(form.table.Image1 == FullRedraw());
    ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{"2 組戻しました。ここからなら勝てます。"});
    form.RedoClick();
    RunAnimations();
    form.RedoClick();
    RunAnimations();
    EXPECT_EQ(Now(), played);

    // No pair, or more than the record holds: nothing is taken back, nothing said.
    for (const int pairs : {0, -1, 4}) {
        form.TakeBack(pairs);
        EXPECT_EQ(Now(), played) << pairs;
    }
    EXPECT_EQ(dialogs.Texts().size(), 1u);
}

struct AnswerCase {
    const char* name;
    solver::TakeBack found;
    const char* said;
};

class WayBackAnswer : public RedoForm, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(WayBackAnswer, IsSaidAndChangesNothing) {
    DealAndTake(2);
    const Cards cards = Now();
    const std::uint64_t revision = form.KeptRevision();
    dialogs.asked.clear();
    EXPECT_TRUE(form.BackToWinnable(form.state, GetParam().found));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{GetParam().said});
    EXPECT_EQ(Now(), cards);
    EXPECT_EQ(form.KeptRevision(), revision);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WayBackAnswer,
    ::testing::Values(AnswerCase{"StillWinnable",
                                 {TakeBackAnswer::StillWinnable, 0},
                                 "この局面からまだ勝てます。"},
                      AnswerCase{"LostFromStart",
                                 {TakeBackAnswer::LostFromStart, 0},
                                 "このゲームは最初から勝てません。"},
                      AnswerCase{"Unknown",
                                 {TakeBackAnswer::Unknown, 0},
                                 "この局面から勝てるかどうかは、わかりませんでした。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedoForm, AnAnswerForAPositionTheGameHasLeftIsDropped) {
    DealAndTake(2);
    const solver::TakeBack onePair{TakeBackAnswer::TakeBack, 1};
    const struct {
        const char* name;
        std::function<void()> move;
    } moves[] = {
        {"a pair taken", [&] { ASSERT_TRUE(TakeHintedPairOrDeal()); }},
        {"an undo", [&] { form.N4Click(); }},
        {"a row dealt", [&] { form.N7Click(); }},
        {"a new game", [&] { form.N2Click(); }},
    };
    for (const auto& m : moves) {
        const game::GameState asked = form.state;
        m.move();
        RunAnimations();
        const Cards cards = Now();
        dialogs.asked.clear();
        EXPECT_FALSE(form.BackToWinnable(asked, onePair)) << m.name;
        EXPECT_EQ(Now(), cards) << m.name;
        EXPECT_TRUE(dialogs.asked.empty()) << m.name;
    }
    // On the panel, even on the position it was asked on.
    EXPECT_FALSE(form.BackToWinnable(form.state, onePair));
}

// From a deal that can be won, the hint-following player's pairs until one loses it; the way
// back then takes back just enough, and redo replays the loss.
TEST_F(RedoForm, BringsALostGameBackToWhereItCanBeWon) {
    bool lost = false;
    for (game::DealNumber deal = 1; deal < 40 && !lost; ++deal) {
        form.StartDeal(deal);
        ChooseAndDeal(Tamore);
        if (solver::Solve(form.state).verdict != solver::Verdict::Winnable)
            continue;
        while (!lost && TakeHintedPairOrDeal())
            lost = solver::Solve(form.state).verdict == solver::Verdict::NotWinnable;
    }
    ASSERT_TRUE(lost) << "the hint-following player lost no deal that could be won";
    const Cards atTheLoss = Now();
    dialogs.asked.clear();
    const solver::TakeBack found = solver::FindTakeBack(form.state);
    ASSERT_EQ(found.answer, TakeBackAnswer::TakeBack);
    ASSERT_TRUE(form.BackToWinnable(form.state, found));
    EXPECT_EQ(solver::Solve(form.state).verdict, solver::Verdict::Winnable);
    EXPECT_EQ(game::RecordedPairs(form.state.redoRecord), found.pairs);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0], i18n::Tr(ui::message::kTookBack, found.pairs));
    for (int n = 0; n < found.pairs; ++n) {
        form.RedoClick();
        RunAnimations();
    }
    EXPECT_EQ(Now(), atTheLoss);
}

} // namespace
