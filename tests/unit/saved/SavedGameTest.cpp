// The saved game: positions from random play written and read back equal the original on the
// screen and under undo; every kind of bad file is refused with its reason; the record of games
// counts each game once.
#include "saved/SavedGame.h"

#include "game/CardText.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using enum game::GameKind;
using test_support::FormTest;

// A second form that a saved game is restored into, as at the next start of the program.
struct RestoredForm {
    // The form is built from references to the clock, the dialogs and the deals. Members are made
    // in the order they are declared and destroyed in reverse, so the form must stay the last of
    // the four.
    test_support::SimulatedClock clock;
    test_support::ScriptedDialogs dialogs;
    game::SeededDeals deals{+[]() -> std::uint64_t { return 1; }};
    ui::TForm1 form{clock, dialogs, deals};

    // The card sheet is given and FormCreate run before the saved game goes in. This form runs on
    // its own clock, so advancing the fixture's clock does not move it; a test that plays on in
    // both forms has to run both.
    explicit RestoredForm(const saved::SavedGame& saved) {
        form.table.UseCardSheet(test_support::SyntheticSheet(test_support::testScale));
        form.FormCreate();
        form.RestoreGame(saved);
    }
};

// Compares the state field by field and then the picture. EXPECT is used throughout, so one
// mismatch does not hide the next. The redo record and the game's identity are not compared here;
// a test that depends on them checks them itself.
void ExpectSameGame(const ui::TForm1& restored, const ui::TForm1& original, const char* when) {
    const game::GameState& a = restored.state;
    const game::GameState& b = original.state;
    EXPECT_EQ(a.game, b.game) << when;
    EXPECT_EQ(a.dealNumber, b.dealNumber) << when;
    EXPECT_EQ(a.trjun, b.trjun) << when;
    EXPECT_EQ(a.trjunh, b.trjunh) << when;
    EXPECT_EQ(a.dan, b.dan) << when;
    EXPECT_EQ(a.nokori, b.nokori) << when;
    EXPECT_EQ(a.kiroku, b.kiroku) << when;
    EXPECT_FALSE(restored.Panel1.Visible) << when;
    // Written as EXPECT_TRUE on a comparison so that a failure prints the short message, where
    // EXPECT_EQ would try to print both pictures.
    EXPECT_TRUE(restored.table.Image1 == original.table.Image1) << when << ": the screens differ";
}

class SavedGameTest : public FormTest {
protected:
    // The pair the hint shows, clicked; false when there is none.
    bool TakeHintedPair() {
        // The cells are held in a vector of their own, so the second one is still at hand after
        // the first click has changed the form.
        const std::vector<game::Cell> marked = HintedPair();
        if (marked.size() != 2)
            return false;
        test_support::ClickCell(form, marked[0]);
        test_support::ClickCell(form, marked[1]);
        return true;
    }

    // One random step of play: mostly the hint's pair taken, sometimes a deal, an undo or a
    // restart, with the clock run on for a random while (often not to the end of an animation).
    void RandomStep(std::mt19937& random) {
        // The bands are 65 in 100 for a pair, 20 for a deal, 12 for an undo and 3 for a restart: a
        // roll of 84 deals, 85 undoes, 97 restarts. When no pair is hinted the first band deals
        // instead. Plain remainders are used because the standard fixes the output of mt19937 but
        // not that of its distributions, so a seed gives the same play with every standard
        // library.
        const int roll = static_cast<int>(random() % 100);
        if (roll < 65) {
            if (!TakeHintedPair())
                form.N7Click();
        } else if (roll < 85) {
            form.N7Click();
        } else if (roll < 97) {
            form.N4Click();
        } else {
            form.N3Click();
        }
        // Runs the clock on by 0 to 899 units, so the next step or the next save may find an
        // animation half done.
        clock.Advance(static_cast<std::int64_t>(random() % 900));
    }
};

// Odd seeds play タモレ and even ones モンテカルロ, up to 60 steps each, with about one step in three
// saved, decoded and restored into a fresh form. The seed is the whole source of chance, so a
// failing run can be repeated.
TEST_F(SavedGameTest, PositionsFromRandomPlayComeBackAsTheyWereAndUndoTheSame) {
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        // Gives every seed its own deal: seed 1 plays deal 7919, seed 8 plays deal 63352.
        form.StartDeal(seed * 7919);
        ChooseAndDeal(seed % 2 ? Tamore : MonteCarlo);
        for (int step = 0; step < 60 && form.GameInProgress(); ++step) {
            RandomStep(random);
            if (random() % 3 != 0 || !form.GameInProgress())
                continue;
            // Written at any moment, also in the middle of an animation.
            const saved::SavedGame saved = form.Save();
            const std::string text = saved::EncodeSavedGame(saved);
            const auto decoded = saved::DecodeSavedGame(text);
            // The streamed message is evaluated only when the assertion fails. On a good decode
            // the std::get for the error is not reached, and so cannot throw.
            ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(decoded))
                << std::get<saved::DecodeError>(decoded).problem << "\n"
                << text;
            // The identity is kept beside the text, never in it.
            saved::SavedGame withoutIdentity = saved;
            withoutIdentity.identity = 0;
            ASSERT_EQ(std::get<saved::SavedGame>(decoded), withoutIdentity);

            // The save may date from the middle of an animation, so the original is run to its
            // rest before the two are compared. The restored form's clock is not run first: it has
            // to come up already settled.
            RestoredForm next(std::get<saved::SavedGame>(decoded));
            RunAnimations();
            ExpectSameGame(next.form, form, "restored");
            // The undo is played on the original too, so the random game goes on from the position
            // after it. Both clocks are run this time, since both forms have just been given a
            // move.
            form.N4Click();
            next.form.N4Click();
            RunAnimations();
            ASSERT_TRUE(next.clock.RunUntilIdle());
            ExpectSameGame(next.form, form, "after undo");
            ++checked;
        }
    }
    // Guards against a loop that passes by checking almost nothing, for instance if the games
    // ended early or saves became rare.
    EXPECT_GT(checked, 30);
}

// A valid save to break in one way at a time: タモレ, deal 12345, four rows, one pair out.
std::string GoodSave() {
    // The state is built directly, without a form. The cases below search the encoded text for
    // "deal 12345", "rows 4", "most-pairs 1" and "counted no", so a change to the values here has
    // to be carried into them. Checks are EXPECT, because ASSERT cannot be used in a function that
    // returns a value.
    game::GameState state;
    state.NewGame(12345);
    state.game = Tamore;
    state.dan = 4;
    // The first pair the hint finds, taken as the judgement takes it.
    const auto find = state.FindHint();
    // FindHint leaves its pair marked in the state and FindMarkedPair reads it from there, so the
    // pair must be fetched before ClearMarks wipes it.
    EXPECT_TRUE(find.has_value());
    const auto pair = state.FindMarkedPair();
    state.ClearMarks();
    state.RemovePair(*pair);
    return saved::EncodeSavedGame(saved::SaveOf(state, {.mostPairs = 1}));
}

// Changes the first occurrence only. If the text sought is absent the test is failed and the text
// comes back unchanged, so a change in the file's wording shows up here rather than as a case that
// no longer breaks anything.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One broken file: the name identifies it in a failure, and the problem is the full message
// expected, compared as a whole.
struct BadFile {
    const char* name;
    std::string text;
    const char* problem;
};

TEST(SavedGameFile, EveryBadFileIsRefusedWithItsReason) {
    const std::string good = GoodSave();
    // The unbroken file must decode first; otherwise a case could be refused for a fault that all
    // of them share.
    ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(saved::DecodeSavedGame(good))) << good;
    // The order is 52 two-character card codes with single spaces between them, 52 * 3 - 1 = 155
    // characters. Adding 6 skips the word "order " itself. The first code is at 0 and the second
    // at 3, after the space.
    const std::string order = good.substr(good.find("order ") + 6, 52 * 3 - 1);
    const std::string first = order.substr(0, 2);
    const std::string second = order.substr(3, 2);
    // "removed", a space and one pair of four digits make 12 characters, so the pair itself starts
    // at 8.
    const std::string removedLine = good.substr(good.find("removed"), 12);
    // Each case is arranged so that the intended rule refuses it. The pair taken twice also raises
    // most-pairs to 2, so that the count agrees and the second removal is what fails. Positions
    // run from 00 to 51, which puts 0352 just past the deck, and twelve rows of five would need 60
    // cards. The zero byte is given with an explicit length, because a plain literal would end at
    // it.
    const BadFile cases[] = {
        {"empty", "", "ファイルが空です"},
        {"cut short", good.substr(0, good.size() - 9), "ファイルが途中で切れています"},
        {"no last newline", good.substr(0, good.size() - 1), "ファイルが途中で切れています"},
        {"another version", Replace(good, "saved game 1", "saved game 2"), "別の版の形式です"},
        {"another program's", "[Settings]\nx=1\n", "タモレの保存ファイルではありません"},
        {"too large", good + std::string(saved::kSavedGameMaxBytes, '#'), "ファイルが大きすぎます"},
        {"a byte that is no text", Replace(good, "deal", std::string("de\0l", 4)),
         "読めない文字があります"},
        {"a field twice", good + "rows 4\n", "項目「rows」が二度あります"},
        {"a field missing", Replace(good, "counted no\n", ""), "項目「counted」がありません"},
        {"an unknown field", Replace(good, "counted no\n", "counted no\ncheat yes\n"),
         "知らない項目があります"},
        {"an unknown game", Replace(good, "game tamore", "game klondike"),
         "ゲームの種類が読めません"},
        {"deal number 0", Replace(good, "deal 12345", "deal 0"), "ゲーム番号が範囲外です"},
        {"deal number too large", Replace(good, "deal 12345", "deal 1000000000"),
         "ゲーム番号が範囲外です"},
        {"a signed deal number", Replace(good, "deal 12345", "deal +12345"),
         "ゲーム番号が範囲外です"},
        {"51 cards", Replace(good, " " + first + " ", " "), "カードの並びが 52 枚ではありません"},
        {"a card twice", Replace(good, second, first),
         "カードの並びが 52 枚を 1 枚ずつ含んでいません"},
        {"no such card", Replace(good, first, "1X"),
         "カードの並びが 52 枚を 1 枚ずつ含んでいません"},
        {"fourteen rows", Replace(good, "rows 4", "rows 14"), "配った行の数が範囲外です"},
        {"twelve rows of five",
         Replace(Replace(good, "game tamore", "game montecarlo"), "rows 4", "rows 12"),
         "配った行の数が範囲外です"},
        {"a removal that is no number", Replace(good, removedLine, "removed 03x8"),
         "取ったペアの記録が読めません"},
        {"a card past the deck", Replace(good, removedLine, "removed 0352"),
         "取ったペアの記録が読めません"},
        {"a pair that does not touch", Replace(good, removedLine, "removed 0015"),
         "1 組目に取ったペアが規則に合いません"},
        {"a pair taken twice",
         Replace(Replace(good, removedLine, removedLine + " " + removedLine.substr(8, 4)),
                 "most-pairs 1", "most-pairs 2"),
         "2 組目に取ったペアが規則に合いません"},
        {"a pair in the stock", Replace(good, removedLine, "removed 4849"),
         "1 組目に取ったペアが規則に合いません"},
        {"no rows", Replace(good, "rows 4", "rows 0"), "配った行の数が範囲外です"},
        {"fewer rows than a restart lays out", Replace(good, "rows 4", "rows 2"),
         "配った行の数が範囲外です"},
        {"another deal's number", Replace(good, "deal 12345", "deal 12346"),
         "カードの並びがゲーム番号の配り方と違います"},
        {"a hand-made order", Replace(good, first + " " + second, second + " " + first),
         "カードの並びがゲーム番号の配り方と違います"},
        {"fewer pairs at most than out", Replace(good, "most-pairs 1", "most-pairs 0"),
         "取ったペアの最多数が範囲外です"},
        {"counted neither yes nor no", Replace(good, "counted no", "counted maybe"),
         "記録済みかどうかが読めません"},
        {"every pair out at once, yet not counted", Replace(good, "most-pairs 1", "most-pairs 26"),
         "数えていないゲームの取ったペアが多すぎます"},
        {"a demo mark that is not yes", good + "demo no\n", "書き方が崩れています"},
        {"the marks out of order", good + "winnable-only yes\ndemo yes\n", "書き方が崩れています"},
        {"a mark twice", good + "demo yes\ndemo yes\n", "項目「demo」が二度あります"},
    };
    for (const BadFile& c : cases) {
        const auto decoded = saved::DecodeSavedGame(c.text);
        // ASSERT, because the std::get on the next line would throw if the file had been accepted.
        ASSERT_TRUE(std::holds_alternative<saved::DecodeError>(decoded)) << c.name;
        EXPECT_EQ(std::get<saved::DecodeError>(decoded).problem, c.problem) << c.name;
    }
}

TEST(SavedGameFile, TheRemovalsMustBeTheOnesTheMarksGive) {
    // The good save's pair, written as the marks give it, and the same two cards written the
    // other way round, or one card twice.
    const std::string good = GoodSave();
    const std::size_t at = good.find("removed ") + 8;
    const std::string pair = good.substr(at, 4);
    // If the good pair were 0307, the two texts tried would be 0703 and 0303. Both name cards that
    // exist, so what is refused is the way the pair is written. Only the refusal is checked here,
    // not its message.
    for (const std::string& bad :
         {pair.substr(2, 2) + pair.substr(0, 2), pair.substr(0, 2) + pair.substr(0, 2)}) {
        std::string text = good;
        text.replace(at, 4, bad);
        EXPECT_TRUE(std::holds_alternative<saved::DecodeError>(saved::DecodeSavedGame(text)))
            << bad;
    }
}

TEST_F(SavedGameTest, EachGameIsCountedOnceWhenItEnds) {
    std::vector<record::FinishedGame> finished;
    // The listener looks at the progress while it is being called, which pins the order: the game
    // is marked as counted first and reported afterwards.
    form.record.GameEnded = [&](const record::EndedGame& ended) {
        EXPECT_TRUE(form.record.Progress().counted) << "counted before it is told";
        finished.push_back(ended.finished);
    };
    form.StartDeal(100);
    ChooseAndDeal(Tamore);
    form.StartDeal(101);
    EXPECT_TRUE(finished.empty()) << "a game without a pair taken is not counted";

    ChooseAndDeal(MonteCarlo);
    // The counter grows only when a pair is really taken. Otherwise a row is dealt straight into
    // the state, and once the stock is empty the ASSERT ends the test, so the loop cannot run for
    // ever.
    for (int taken = 0; taken < 3;)
        if (TakeHintedPair())
            ++taken, RunAnimations();
        else
            ASSERT_TRUE(form.state.DealRow()) << "no pair to take";
    // The record holds four characters for each pair, two for each card, so three pairs make 12
    // characters. The count is read before the undo and the restart, which shorten the record.
    const int pairs = static_cast<int>(form.state.kiroku.size() / 4);
    form.N4Click();
    form.N3Click();
    EXPECT_TRUE(finished.empty()) << "a restart is the same game";
    // Starting a new game is what ends the one in progress, so the abandoned game is reported
    // here, as lost.
    form.start();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].game, MonteCarlo);
    EXPECT_EQ(finished[0].deal, 101u);
    EXPECT_EQ(finished[0].pairs, pairs) << "the most pairs out, kept across the restart";
    EXPECT_FALSE(finished[0].won);
}

TEST_F(SavedGameTest, AWonGameIsCountedAtItsLastPairAndNotAgain) {
    std::vector<record::FinishedGame> finished;
    form.record.GameEnded = [&](const record::EndedGame& ended) {
        EXPECT_TRUE(form.record.Progress().counted) << "counted before it is told";
        finished.push_back(ended.finished);
    };
    // A deal the hint-following player wins (36 is the first); answered No, the empty table
    // stays.
    for (game::DealNumber deal = 36; deal < 400; ++deal) {
        // The list is cleared after StartDeal, so anything reported for the deal tried before,
        // even on being replaced, is dropped and only the current deal's reports remain.
        form.StartDeal(deal);
        finished.clear();
        ChooseAndDeal(Tamore);
        if (test_support::PlayToTheEnd(form, clock, dialogs) == test_support::GameEnd::Won)
            break;
    }
    // The loop also ends quietly when it runs out of deals; an empty table is the proof that it
    // stopped on a win.
    ASSERT_EQ(form.state.nokori, 0) << "no won deal found";
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].won);
    EXPECT_EQ(finished[0].pairs, 26);
    EXPECT_FALSE(form.GameInProgress()) << "a won game is not kept";
    // Taken back and replaced, it is not counted a second time.
    form.N4Click();
    EXPECT_TRUE(form.GameInProgress());
    // Unlike a stuck game, which is reported again when it is left, a won game stays counted
    // through the undo, so replacing it adds nothing to the list.
    form.start();
    EXPECT_EQ(finished.size(), 1u);
}

// A stuck game is reported as lost at once but can still be played on, so it may be reported a
// second time when it is left. The shared identity is what lets the later report stand in for the
// earlier one.
TEST_F(SavedGameTest, AStuckGameIsCountedLostAtOnceAndReplacedUnderItsIdentity) {
    std::vector<record::EndedGame> ended;
    form.record.GameEnded = [&](const record::EndedGame& game) { ended.push_back(game); };
    // The first deal the hint-following player loses.
    for (game::DealNumber deal = 1; deal < 400; ++deal) {
        form.StartDeal(deal);
        // Cleared after StartDeal, so that the count checked below belongs to the losing deal
        // alone.
        ended.clear();
        ChooseAndDeal(Tamore);
        if (test_support::PlayToTheEnd(form, clock, dialogs) == test_support::GameEnd::Stuck)
            break;
    }
    ASSERT_EQ(ended.size(), 1u) << "counted when it could go no further, before any new deal";
    EXPECT_FALSE(ended[0].finished.won);
    EXPECT_NE(ended[0].identity, 0u);
    EXPECT_FALSE(form.record.Progress().counted) << "still open to being played on";
    // Taken back and left for a new deal: the same game, told again under the same identity.
    form.N4Click();
    RunAnimations();
    form.start();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].identity, ended[0].identity);
    EXPECT_NE(form.record.Progress().identity, ended[0].identity) << "a new deal, a new game";
    // A restart keeps the game's identity; a kept game without one is given one.
    const std::uint64_t identity = form.record.Progress().identity;
    form.N3Click();
    EXPECT_EQ(form.record.Progress().identity, identity);
    saved::SavedGame kept = form.Save();
    EXPECT_EQ(kept.identity, identity);
    // Zero stands for no identity. A save decoded from text arrives like this, since the text does
    // not carry the identity, and RestoreGame has to supply a fresh one.
    kept.identity = 0;
    form.RestoreGame(kept);
    EXPECT_NE(form.record.Progress().identity, 0u);
}

// タモレ of deal 12345 with four rows, three of the hint's pairs taken and the last two undone:
// one pair in the record, two to redo.
game::GameState WithPairsToRedo() {
    // Three pairs out and two undone leave four characters in kiroku and eight in redoRecord. The
    // tests below cut redoRecord at 4 and use kiroku as a single pair, so they depend on these
    // counts.
    game::GameState state;
    state.NewGame(12345);
    state.game = Tamore;
    state.dan = 4;
    for (int taken = 0; taken < 3; ++taken) {
        EXPECT_TRUE(state.FindHint()) << "no pair after " << taken;
        const auto pair = state.FindMarkedPair();
        state.ClearMarks();
        state.RemovePair(*pair);
    }
    state.Undo();
    state.Undo();
    return state;
}

TEST(SavedGameFile, ThePairsToRedoAreWrittenReadAndReplayed) {
    const game::GameState state = WithPairsToRedo();
    // Checked first because the expected text is made by splitting the redo record into two halves
    // of four characters.
    ASSERT_EQ(game::RecordedPairs(state.redoRecord), 2);
    // mostPairs is 3 although one pair is out now: it is the highest number reached, and undoing
    // does not lower it.
    const saved::SavedGame saved = saved::SaveOf(state, {.mostPairs = 3});
    const std::string text = saved::EncodeSavedGame(saved);
    // Matching from newline to newline pins the order of the three lines as well as their
    // contents, with a single space between the pairs.
    const std::string lines = "\nremoved " + state.kiroku + "\nredo " +
                              state.redoRecord.substr(0, 4) + " " + state.redoRecord.substr(4) +
                              "\nmost-pairs 3\n";
    EXPECT_NE(text.find(lines), std::string::npos) << text;
    const auto decoded = saved::DecodeSavedGame(text);
    ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(decoded))
        << std::get<saved::DecodeError>(decoded).problem;
    EXPECT_EQ(std::get<saved::SavedGame>(decoded), saved);
    // Rebuilds a state from the save alone, to show that the pairs to redo survive as well as
    // those already taken.
    const game::GameState replayed = saved::Replay(saved);
    EXPECT_EQ(replayed.redoRecord, state.redoRecord);
    EXPECT_EQ(replayed.trjunh, state.trjunh);

    // With nothing to redo the file is the one written before redo was kept.
    game::GameState nothingToRedo = state;
    nothingToRedo.redoRecord.clear();
    EXPECT_EQ(saved::EncodeSavedGame(saved::SaveOf(nothingToRedo, {.mostPairs = 3})).find("redo"),
              std::string::npos);
}

TEST(SavedGameFile, TheDemoAndWinnableDealMarksAreKeptOnlyWhenTrue) {
    const std::string plain = GoodSave();
    // Neither mark set is the plain save itself, checked after the loop. Writing the first entry
    // as std::pair gives the other braced entries their type.
    for (const auto& [demo, winnableOnly] : {std::pair{true, false}, {false, true}, {true, true}}) {
        auto decoded = saved::DecodeSavedGame(plain);
        ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(decoded));
        saved::SavedGame marked = std::get<saved::SavedGame>(decoded);
        marked.demo = demo;
        marked.winnableOnly = winnableOnly;
        const std::string text = saved::EncodeSavedGame(marked);
        // Compares presence with the flag, so it fails both when a mark that is set is missing and
        // when one that is not set is written.
        EXPECT_EQ(text.find("demo yes") != std::string::npos, demo) << text;
        EXPECT_EQ(text.find("winnable-only yes") != std::string::npos, winnableOnly) << text;
        const auto back = saved::DecodeSavedGame(text);
        ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(back)) << text;
        EXPECT_EQ(std::get<saved::SavedGame>(back), marked);
    }
    EXPECT_EQ(plain.find("demo"), std::string::npos);
    EXPECT_EQ(plain.find("winnable-only"), std::string::npos);
}

// The redo line is treated more gently than the other fields: whatever is wrong with it, the game
// is still loaded and just the pairs to redo are lost.
TEST(SavedGameFile, ARedoFieldThatDoesNotHoldIsDroppedAndTheGameKept) {
    const game::GameState state = WithPairsToRedo();
    const saved::SavedGame saved = saved::SaveOf(state, {.mostPairs = 3});
    const std::string good = saved::EncodeSavedGame(saved);
    // The result expected of every case: the same save with its redo list empty and all else
    // unchanged. A good pair before a bad one is therefore dropped too, not kept as a partial
    // list.
    saved::SavedGame withoutRedo = saved;
    withoutRedo.redo.clear();
    const std::string first = state.redoRecord.substr(0, 4);
    const std::string second = state.redoRecord.substr(4);
    const std::string redoLine = "redo " + first + " " + second + "\n";
    // The one pair still in the removal record. Its cards have already left the table, so it is
    // well formed but cannot be taken again.
    const std::string outOfPlay = state.kiroku;
    // One pair is already out, so half a deck of further pairs makes 27, one more than 52 cards
    // can give.
    std::string tooMany = "redo";
    for (int n = 0; n < game::kDeckSize / 2; ++n)
        tooMany += " " + first;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no number", Replace(good, redoLine, "redo 03x8 " + second + "\n")},
        {"a card past the deck", Replace(good, redoLine, "redo " + first + " 0352\n")},
        {"a pair out of play", Replace(good, redoLine, "redo " + outOfPlay + " " + first + "\n")},
        {"a pair in the stock", Replace(good, redoLine, "redo 4849\n")},
        {"a pair the other way round",
         Replace(good, redoLine, "redo " + first.substr(2) + first.substr(0, 2) + "\n")},
        {"a pair twice", Replace(good, redoLine, "redo " + first + " " + first + "\n")},
        {"a good pair, then a bad one", Replace(good, redoLine, "redo " + first + " 0352\n")},
        {"no pairs", Replace(good, redoLine, "redo\n")},
        {"nothing after the space", Replace(good, redoLine, "redo \n")},
        {"two spaces", Replace(good, redoLine, "redo " + first + "  " + second + "\n")},
        {"a space at the end", Replace(good, redoLine, "redo " + first + " " + second + " \n")},
        {"the line twice", Replace(good, redoLine, redoLine + redoLine)},
        {"the line out of its place", Replace(good, redoLine, "") + redoLine},
        {"more pairs than the deck holds", Replace(good, redoLine, tooMany + "\n")},
    };
    for (const auto& c : cases) {
        const auto decoded = saved::DecodeSavedGame(c.text);
        ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(decoded))
            << c.name << ": " << std::get<saved::DecodeError>(decoded).problem;
        EXPECT_EQ(std::get<saved::SavedGame>(decoded), withoutRedo) << c.name;
    }
    // The rest of the file is held to its rules as before, redo or not.
    for (const std::string& text :
         {Replace(good, "deal 12345", "deal 0"),
          Replace(Replace(good, "deal 12345", "deal 0"), redoLine, "redo 4849\n")}) {
        // The second text has a bad redo line as well as the bad deal number. It must still be
        // refused, and for the deal number.
        const auto decoded = saved::DecodeSavedGame(text);
        ASSERT_TRUE(std::holds_alternative<saved::DecodeError>(decoded)) << text;
        EXPECT_EQ(std::get<saved::DecodeError>(decoded).problem, "ゲーム番号が範囲外です");
    }
}

TEST_F(SavedGameTest, ARestoredGameRedoesThePairsUndoneBeforeItWasClosed) {
    form.StartDeal(4242);
    ChooseAndDeal(Tamore);
    // Counts pairs actually taken, dealing a row whenever none is hinted. Each move's animation is
    // finished before the next, so no click falls in the middle of one.
    for (int taken = 0; taken < 3;)
        if (TakeHintedPair())
            ++taken, RunAnimations();
        else
            form.N7Click(), RunAnimations();
    form.N4Click();
    form.N4Click();
    RunAnimations();
    const auto decoded = saved::DecodeSavedGame(saved::EncodeSavedGame(form.Save()));
    ASSERT_TRUE(std::holds_alternative<saved::SavedGame>(decoded));
    RestoredForm next(std::get<saved::SavedGame>(decoded));
    // Compared on its own because ExpectSameGame does not look at the redo record.
    EXPECT_EQ(next.form.state.redoRecord, form.state.redoRecord);
    // Two undos give two redos. The forms are compared after each one, so a pair brought back in
    // the wrong order would show at the first step, not only in the final position.
    for (int n = 0; n < 2; ++n) {
        form.RedoClick();
        next.form.RedoClick();
        RunAnimations();
        ASSERT_TRUE(next.clock.RunUntilIdle());
        ExpectSameGame(next.form, form, "after redo");
    }
    EXPECT_EQ(next.form.state.redoRecord, "");
}

} // namespace
