// Pointer and keyboard input: what each press on the table does, what letting go of the button
// does after it, and the typed credit.
#include "a11y/SpokenText.h"
#include "saved/SavedGame.h"
#include "table/Geometry.h"
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::Cell;
using enum game::GameKind;

// The fields down to `y` set up the table and the press; those from `han` on are what must hold
// after it. Neighbouring cases pin the edges: with y 30, x 90 is still column one, 91 belongs to
// no column and 92 is column two.
struct ClickCase {
    const char* name;
    game::GameKind game;
    int dan;
    // With 42 removed 10 cards are left, so Tamore's third row holds only two: a press at x 100
    // finds a card there and one at x 200 an empty cell.
    int removed;                      // cards out of play, at the end of the deal order
    std::optional<Cell> markedBefore; // a card already marked with han 1
    int x;
    int y;
    int han;
    // Column and row of the press counted from 1, with 0 for a miss. They tell where the press
    // fell, not that a card lies there: below four rows `my` is 5. A press that deals leaves them
    // as they were.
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
    // Any value but 0 would do: it lets the last check tell a count that was restarted from one
    // that was left alone.
    form.state.hij = 5;
    form.Image1MouseDown(c.x, c.y);

    EXPECT_EQ(form.state.han, c.han);
    EXPECT_EQ(form.state.mx, c.mx);
    EXPECT_EQ(form.state.my, c.my);
    std::vector<Cell> marked;
    // Rows are the outer loop, so marks come out in reading order; a case with several marks would
    // have to list them that way, as vectors compare in order.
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

// One press aims at a card and one at the stock, the two things a press can act on. The clock
// stands still after the dirty region is taken, so a frame of the flight cannot be mistaken for
// drawing done by a press.
TEST_F(Pointer, PressDuringAFlightChangesAndDrawsNothing) {
    Lay(Tamore, 4);
    form.N7Click();
    clock.Advance(100);
    const game::GameState before = form.state;
    form.table.Image1.TakeDirtyRegion();
    form.Image1MouseDown(50, 30);
    form.Image1MouseDown(460, 400);
    EXPECT_EQ(form.state.han, before.han);
    EXPECT_EQ(form.state.trm, before.trm);
    EXPECT_EQ(form.state.dan, before.dan);
    EXPECT_TRUE(form.table.Image1.Dirty().Empty());
}

// The screen is read without moving the clock, so the mark must be drawn within the press itself.
// The second press finds one marked card, not two: nothing is removed, the mark goes, and the
// picture must equal a full redraw with no trace of it.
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

// The mark is planted by hand, since no card can be chosen yet. It shows that the press runs the
// clearing path even before a game is chosen.
TEST_F(Pointer, PressOutsideThePanelBeforeAChoiceClearsAndRedraws) {
    form.state.trm[0][0] = game::kMarked;
    form.Image1MouseDown(100, 100);
    EXPECT_EQ(form.state.trm[0][0], game::kUnmarked);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

// --- Letting go of the button ---

// The first 24 cards' ranks: in Tamore's rows of four
//    5  5  8  9
//    9  8  3  4
//   11 12  3  6
//    0 11  5  6
//    1  2  7 10
//    4  2 12  0
// and in Monte Carlo's rows of five the 9s of cells 3 and 4 lie side by side. With six rows the
// pitch is 76, so each card but a column's last shows a strip of 76 of its 96 pixels.
const std::vector<int> kDragRanks{5, 5,  8, 9, 9, 8, 3, 4,  11, 12, 3,  6,
                                  0, 11, 5, 6, 1, 2, 7, 10, 4,  2,  12, 0};

struct Point {
    int x;
    int y;
};

// Where a player presses a card: near the top of its strip, or `down` pixels into the card.
Point CardPoint(const ui::TForm1& form, int cell, int down = 5) {
    // Cells count in reading order by the game's own row length: cell 4 begins the second row in
    // Tamore but ends the first in Monte Carlo. The row's top depends on the current pitch, so a
    // point must be worked out anew once another row is dealt.
    const Cell place = form.state.CellAt(cell);
    return {table::ColumnLeft(place.column) + 10,
            table::RowTop(place.row, form.table.tatey) + down};
}

std::vector<Cell> MarkedCells(const game::GameState& state) {
    std::vector<Cell> marked;
    for (int row = 0; row < game::kGridRows; ++row)
        for (int column = 0; column < game::kGridColumns; ++column)
            if (state.trm[column][row] == game::kMarked)
                marked.push_back({column, row});
    return marked;
}

// A second form on a clock of its own, to play the fixture's table by clicks.
struct SecondForm {
    // Only the game state is taken over, not the picture or a running animation, so the form
    // copied from must be at rest. The copy comes after FormCreate, so the fixture's deal replaces
    // whatever that sets up, and the redraw then brings the screen in line with it.
    explicit SecondForm(const ui::TForm1& like) {
        form.table.UseCardSheet(test_support::SyntheticSheet(test_support::testScale));
        form.FormCreate();
        form.Panel1.Visible = false;
        form.state = like.state;
        form.hyouji();
    }
    test_support::SimulatedClock clock;
    test_support::ScriptedDialogs dialogs;
    game::SeededDeals random{&test_support::TestSeed};
    // Declared last because it is built from the three members above: members are made in order of
    // declaration and destroyed in reverse, so the form never outlives what it refers to.
    ui::TForm1 form{clock, dialogs, random};
};

class Release : public test_support::FormTest {
protected:
    // Lay draws the cards as dealt, so after their ranks are changed the table is drawn again;
    // otherwise the screen would show other cards than the state holds.
    void LayRanks(game::GameKind game, int dan = 4) {
        Lay(game, dan);
        test_support::ArrangeRanks(form.state, kDragRanks);
        form.hyouji();
    }
    // Press and Let are kept apart so that a test can put a deal, a flight or a key between them,
    // or leave the button held.
    void Press(Point at) { form.Image1MouseDown(at.x, at.y); }
    void Let(Point at) { form.Image1MouseUp(at.x, at.y); }
};

struct PartnerCase {
    const char* name;
    game::GameKind game;
    int dan;
    int from;
    int to;
    // With six rows the pitch is 76: 70 is still on a covered card's own strip, while 90 reaches
    // the partner only because it is the last card of its column.
    int down; // how far into the partner the button is let go
};

class DragOntoPartner : public Release, public ::testing::WithParamInterface<PartnerCase> {};

// The same two points are played twice: as a press and a release here, as two presses on a second
// form with the same cards. Whatever a drag does must match the clicks in state, saved game, words
// and picture.
TEST_P(DragOntoPartner, JudgesThePairAsTwoClicks) {
    const PartnerCase& c = GetParam();
    LayRanks(c.game, c.dan);
    SecondForm clicked(form);
    const Point from = CardPoint(form, c.from);
    const Point to = CardPoint(form, c.to, c.down);
    // The two forms have different pasts, so their revisions are compared by how far each has
    // moved on from here.
    const std::uint64_t dragRevision = form.KeptRevision();
    const std::uint64_t clickRevision = clicked.form.KeptRevision();

    Press(from);
    // The words for the first mark are taken away on both forms, so the later comparison sees only
    // what the second step announced.
    form.TakeAnnouncement();
    Let(to);
    clicked.form.Image1MouseDown(from.x, from.y);
    clicked.form.TakeAnnouncement();
    clicked.form.Image1MouseDown(to.x, to.y);

    // Run twice, at the release and after the animations, so a difference that shows only while
    // the table closes up, or only afterwards, is caught too.
    const auto expectAlike = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(saved::EncodeSavedGame(form.Save()), saved::EncodeSavedGame(clicked.form.Save()));
        EXPECT_EQ(form.state.nokori, clicked.form.state.nokori);
        EXPECT_EQ(form.state.trjunh, clicked.form.state.trjunh);
        EXPECT_EQ(form.state.trm, clicked.form.state.trm);
        EXPECT_EQ(form.state.han, clicked.form.state.han);
        EXPECT_EQ(form.state.hij, clicked.form.state.hij);
        EXPECT_EQ(form.state.mx, clicked.form.state.mx);
        EXPECT_EQ(form.state.my, clicked.form.state.my);
        EXPECT_EQ(form.KeptRevision() - dragRevision, clicked.form.KeptRevision() - clickRevision);
        EXPECT_EQ(form.record.Progress().mostPairs, clicked.form.record.Progress().mostPairs);
        EXPECT_EQ(form.Animating(), clicked.form.Animating());
        EXPECT_TRUE(form.table.Image1 == clicked.form.table.Image1);
    };
    expectAlike("as the button is let go");
    EXPECT_EQ(form.TakeAnnouncement().words, clicked.form.TakeAnnouncement().words);
    // The comparisons alone would also pass if neither form judged the pair; 52 less 2 shows that
    // one really left.
    EXPECT_EQ(form.state.nokori, 50) << "the pair leaves";
    RunAnimations();
    // The second form has its own clock, which the fixture's RunAnimations does not drive, so it
    // must be run down separately before comparing again.
    ASSERT_TRUE(clicked.clock.RunUntilIdle());
    expectAlike("once the table has closed up");
    EXPECT_EQ(dialogs.asked.size(), clicked.dialogs.asked.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragOntoPartner,
    ::testing::Values(PartnerCase{"SideBySide", Tamore, 4, 0, 1, 5},
                      PartnerCase{"SideBySideLeftward", Tamore, 4, 1, 0, 5},
                      PartnerCase{"Below", Tamore, 4, 6, 10, 5},
                      PartnerCase{"Above", Tamore, 4, 10, 6, 60},
                      PartnerCase{"LowerLeft", Tamore, 4, 2, 5, 5},
                      PartnerCase{"LowerRight", Tamore, 4, 8, 13, 5},
                      PartnerCase{"UpperLeft", Tamore, 4, 13, 8, 5},
                      PartnerCase{"LowOnTheLastCardOfAColumn", Tamore, 6, 17, 21, 90},
                      PartnerCase{"OnTheStripOfACoveredCard", Tamore, 6, 21, 17, 70},
                      PartnerCase{"AcrossTheFifthColumnInMonteCarlo", MonteCarlo, 4, 3, 4, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissCase {
    const char* name;
    game::GameKind game;
    int dan;
    int from;
    // When set, this wins and `at` is ignored. Cell 14 holds the other 5 but does not touch cell
    // 0, and cells 3 and 4 are both 9s but lie at opposite ends of two Tamore rows.
    std::optional<int> toCell; // let go `down` pixels into that card, else at the point
    int down;
    // May lie outside the window, with negative coordinates too, as when the button is let go
    // after the pointer has left it.
    Point at;
};

class ReleaseElsewhere : public Release, public ::testing::WithParamInterface<MissCase> {};

// A release that makes no pair must have no effect at all: no judging, no deal, no words, no
// drawing. The mark from the press stays, so the player can still finish the pair with a click.
TEST_P(ReleaseElsewhere, LeavesOnlyTheMark) {
    const MissCase& c = GetParam();
    LayRanks(c.game, c.dan);
    Press(CardPoint(form, c.from));
    // Picture and revision are noted after the press, which itself draws the mark, so any
    // difference found later comes from the release.
    const platform::Surface pressed = form.table.Image1;
    const std::uint64_t revision = form.KeptRevision();
    form.TakeAnnouncement();
    form.table.Image1.TakeDirtyRegion();
    Let(c.toCell ? CardPoint(form, *c.toCell, c.down) : c.at);

    EXPECT_EQ(MarkedCells(form.state), std::vector<Cell>{form.state.CellAt(c.from)});
    EXPECT_EQ(form.state.han, 1);
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(form.state.dan, c.dan) << "a release on the stock deals nothing";
    EXPECT_EQ(form.KeptRevision(), revision);
    EXPECT_EQ(form.TakeAnnouncement().words, "");
    EXPECT_FALSE(form.Animating());
    EXPECT_TRUE(form.table.Image1.Dirty().Empty());
    EXPECT_TRUE(form.table.Image1 == pressed);
    EXPECT_TRUE(dialogs.asked.empty());
}

// The Tamore stock's top back lies at x 455..525, y 358..453 (see Click above).
INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseElsewhere,
    ::testing::Values(MissCase{"TheSameCard", Tamore, 4, 0, 0, 50, {}},
                      MissCase{"ATouchingCardOfAnotherRank", Tamore, 4, 0, 5, 5, {}},
                      MissCase{"TheSameRankOutOfTouch", Tamore, 4, 0, 14, 5, {}},
                      MissCase{"TheSameRankAcrossARowsEnd", Tamore, 4, 3, 4, 5, {}},
                      // Below its strip the partner is covered by the card pressed.
                      MissCase{"TheCoveredPartOfAPartner", Tamore, 6, 21, 17, 80, {}},
                      MissCase{"TheGreenBesideTheColumns", Tamore, 4, 1, {}, 0, {400, 40}},
                      MissCase{"TheGreenBelowTheColumns", Tamore, 4, 13, {}, 0, {100, 480}},
                      MissCase{"TheTopOfTheStock", Tamore, 4, 3, {}, 0, {470, 400}},
                      MissCase{"AboveAndLeftOfTheWindow", Tamore, 4, 0, {}, 0, {-30, -40}},
                      MissCase{"BelowAndRightOfTheWindow", Tamore, 4, 15, {}, 0, {700, 620}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first card stays marked through the deal, and the release falls on its partner, the other 5
// in cell 1. Still no pair may leave: the last press was on the stock, and a mark from an earlier
// click does not make this release a drag.
TEST_F(Release, AfterAPressOnTheStockDoesNothingMore) {
    LayRanks(Tamore);
    Press(CardPoint(form, 0));
    Let(CardPoint(form, 0));
    Press({470, 400}); // deals a row
    RunAnimations();
    const platform::Surface dealt = form.table.Image1;
    Let(CardPoint(form, 1));
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(form.state.dan, 5);
    EXPECT_EQ(MarkedCells(form.state), (std::vector<Cell>{{0, 0}}));
    EXPECT_TRUE(form.table.Image1 == dealt);
}

// The press that was dropped must not count as the start of a drag, even though it fell on the
// card that is already marked and the flight is over by the time the button is let go.
TEST_F(Release, AfterAPressDuringAFlightDoesNothingMore) {
    LayRanks(Tamore);
    Press(CardPoint(form, 0));
    Let(CardPoint(form, 0));
    form.N7Click();
    clock.Advance(100);
    Press(CardPoint(form, 0)); // dropped: the cards fly
    RunAnimations();
    const platform::Surface landed = form.table.Image1;
    Let(CardPoint(form, 1));
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(MarkedCells(form.state), (std::vector<Cell>{{0, 0}}));
    EXPECT_TRUE(form.table.Image1 == landed);
}

// Here the press was valid and the release comes too early. It is dropped, not kept for later:
// once the flight has landed the mark is still alone and no pair has been judged.
TEST_F(Release, DuringAFlightIsDroppedAsAPressWouldBe) {
    LayRanks(Tamore);
    Press(CardPoint(form, 0));
    form.N7Click(); // a row dealt while the button is held
    clock.Advance(100);
    form.table.Image1.TakeDirtyRegion();
    Let(CardPoint(form, 1));
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(form.state.han, 1);
    EXPECT_TRUE(form.table.Image1.Dirty().Empty());
    RunAnimations();
    EXPECT_EQ(MarkedCells(form.state), (std::vector<Cell>{{0, 0}}));
}

TEST_F(Release, AfterASecondClickDoesNothingMore) {
    LayRanks(Tamore);
    Press(CardPoint(form, 0));
    Let(CardPoint(form, 0));
    form.TakeAnnouncement();
    Press(CardPoint(form, 14)); // the other 5, out of touch: judged, no pair
    // Makes sure the second press was judged as a failed pair; if it had done something else, the
    // checks below would prove nothing about a release after it.
    ASSERT_EQ(form.TakeAnnouncement().words, a11y::kNoPair.source);
    const platform::Surface judged = form.table.Image1;
    // Over the first 5's partner, which the mark no longer holds.
    Let(CardPoint(form, 1));
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(form.state.han, 0);
    EXPECT_TRUE(MarkedCells(form.state).empty());
    EXPECT_TRUE(form.table.Image1 == judged);
}

// The card is marked as a pointer press would mark it, but no button went down on it, so the
// release over its partner finds no drag to finish.
TEST_F(Release, AfterAKeyMarkedTheCardDoesNothing) {
    LayRanks(Tamore);
    form.PressAt({false, 0});
    Let(CardPoint(form, 1));
    EXPECT_EQ(form.state.nokori, 52);
    EXPECT_EQ(MarkedCells(form.state), (std::vector<Cell>{{0, 0}}));
}

// `credits` is how many dialogs must have been shown, and `keybuf` what the buffer must hold after
// the last key.
struct TypingCase {
    const char* name;
    std::u16string typed;
    std::size_t credits;
    std::u16string keybuf;
};

class Typing : public test_support::FormTest, public ::testing::WithParamInterface<TypingCase> {};

// Keys go in one at a time, as the word may complete in the middle of the input: in "holonikx" the
// credit comes at the seventh key, and the eighth must not bring it again although the word still
// stands in the buffer.
TEST_P(Typing, ShowsTheCreditForTheWord) {
    for (char16_t key : GetParam().typed)
        form.FormKeyPress(key);
    EXPECT_EQ(dialogs.asked.size(), GetParam().credits);
    for (const auto& asked : dialogs.asked)
        EXPECT_EQ(asked.text, ui::message::kCredit.source);
    EXPECT_EQ(form.keybuf, GetParam().keybuf);
}

// Ten characters stay and an eleventh empties the buffer, yet the twelve of "xyzzyholonik" still
// give the credit and leave just the word, so what stood before the word does not count towards
// that limit. The ten and eleven other characters leave out "h", the letter the word begins with.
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
