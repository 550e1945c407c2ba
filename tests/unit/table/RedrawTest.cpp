// The full redraw on the synthetic sheet: cards in their cells, marks, the stock, the row pitch.
#include "game/Partners.h"
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using enum game::GameKind;
using test_support::Describe;
using test_support::Expected;

class Redraw : public test_support::FormTest {
protected:
    // Every card in play that the table holds, at its cell, and nothing below the last row.
    void ExpectTableMatchesLayout() {
        const auto& state = form.state;
        const int columns = state.ColumnCount();
        const int pitch = form.table.tatey;
        for (int cell = 0; cell < state.TableCount(); ++cell) {
            const int left = 20 + 71 * (cell % columns);
            const int top = 20 + pitch * (cell / columns);
            const int code = state.CardAt(cell);
            // The visible strip's four corners, and the last card's full height.
            const bool lastRow = cell + columns >= state.TableCount();
            const int bottom = top + (lastRow ? 95 : pitch - 1);
            for (auto [x, y] :
                 {std::pair{left, top}, {left + 70, top}, {left, bottom}, {left + 70, bottom}})
                EXPECT_EQ(ScreenAt(x, y), Expected(code))
                    << "cell " << cell << " at " << x << "," << y;
        }
    }
};

struct LayoutCase {
    const char* name;
    game::GameKind game;
    int dan;
    int removedPairs; // removed from the front of the deal order
};

class RedrawLayout : public Redraw, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RedrawLayout, PutsEveryCardInItsCell) {
    const LayoutCase& c = GetParam();
    std::vector<int> removed;
    for (int p = 0; p < 2 * c.removedPairs; ++p)
        removed.push_back(p * 2 + 1); // every other card, so the gaps fall inside the table
    Lay(c.game, c.dan, removed);
    ExpectTableMatchesLayout();
    const int columns = form.state.ColumnCount();
    // Right of the table is bare.
    EXPECT_EQ(ScreenAt(20 + 71 * columns, 30), "table green");
    EXPECT_EQ(ScreenAt(19, 30), "table green");
}

INSTANTIATE_TEST_SUITE_P(Cases, RedrawLayout,
                         ::testing::Values(LayoutCase{"TamoreOneRow", Tamore, 1, 0},
                                           LayoutCase{"TamoreFourRows", Tamore, 4, 2},
                                           LayoutCase{"TamoreThirteenRows", Tamore, 13, 0},
                                           LayoutCase{"TamoreShortLastRow", Tamore, 13, 9},
                                           LayoutCase{"MonteCarloFourRows", MonteCarlo, 4, 3},
                                           LayoutCase{"MonteCarloElevenRows", MonteCarlo, 11, 0},
                                           LayoutCase{"MonteCarloShortLastRow", MonteCarlo, 6, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Redraw, MarkedCellIsInvertedAndTheNextCardIsNot) {
    Lay(MonteCarlo, 2);
    form.state.trm[1][0] = game::kMarked;
    form.hyouji();
    EXPECT_EQ(ScreenAt(91, 20), Expected(form.state.CardAt(1), true));
    EXPECT_EQ(ScreenAt(161, 115), Expected(form.state.CardAt(1), true));
    EXPECT_EQ(ScreenAt(162, 20), Expected(form.state.CardAt(2)));
    EXPECT_EQ(ScreenAt(20, 20), Expected(form.state.CardAt(0)));
}

struct StockCase {
    const char* name;
    game::GameKind game;
    int dan;
    int nokori;
    int groups;
};

class RedrawStock : public Redraw, public ::testing::WithParamInterface<StockCase> {};

TEST_P(RedrawStock, DrawsOneBackPerGroupFromRightToLeft) {
    const StockCase& c = GetParam();
    Lay(c.game, c.dan, test_support::Indexes(0, 52 - c.nokori));
    const int top = 558 - 200;
    const int topBackLeft = 500 - 5 * c.groups;
    for (int u = 1; u <= c.groups; ++u)
        EXPECT_EQ(ScreenAt(500 - 5 * u, top), "back") << "back " << u;
    EXPECT_EQ(ScreenAt(topBackLeft + 70, top + 95), "back") << "the top back shows whole";
    EXPECT_EQ(ScreenAt(topBackLeft - 1, top + 50), "table green");
    EXPECT_EQ(ScreenAt(571 - 5, top + 50), "table green") << "right of the first back";
    EXPECT_EQ(ScreenAt(topBackLeft, top - 1), "table green");
    EXPECT_EQ(ScreenAt(topBackLeft, top + 96), "table green");
}

INSTANTIATE_TEST_SUITE_P(Cases, RedrawStock,
                         ::testing::Values(StockCase{"TamoreFullStock", Tamore, 0, 52, 13},
                                           StockCase{"MonteCarloFullStock", MonteCarlo, 0, 52, 11},
                                           StockCase{"TamoreThreeRowsOnePairGone", Tamore, 3, 50,
                                                     10},
                                           StockCase{"TamoreStockOfTwo", Tamore, 12, 50, 1},
                                           StockCase{"MonteCarloStockOfOne", MonteCarlo, 9, 46, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Redraw, EmptyStockDrawsNothingInTheStockBand) {
    // A green patch of its own colour shows whether the patch was drawn at all.
    form.table.Image4.FillRect(table::kGreenPatchCell, 0x00FF00);
    for (int nokori : {20, 16}) { // the table exactly full, and fewer cards than cells
        Lay(Tamore, 5, test_support::Indexes(0, 52 - nokori));
        for (int x = 400; x < 600; x += 3)
            for (int y = 340; y < 470; y += 3)
                ASSERT_EQ(ScreenAt(x, y), "table green") << x << "," << y << " nokori " << nokori;
    }
}

// The stock shows as its green patch with a back for each group laid over it in turn, every
// back whole, each further left over the one before.
TEST_F(Redraw, TheStockShowsEveryBackLaidWholeInTurn) {
    for (int dan : {1, 4, 7, 10, 12}) {
        Lay(Tamore, dan);
        const int groups = form.state.StockGroups();
        const table::Table& table = form.table;
        platform::Surface expected = table.Image1;
        const int top = table::StockTop(table::kOuterHeight);
        expected.CopyRect(table::CardRect(table::kStockPatchLeft, top), table.Image4,
                          table::kGreenPatchCell);
        for (int u = 1; u <= groups; ++u)
            expected.CopyRect(table::StockBackRect(u, table::kOuterHeight), table.Image4,
                              table::kBackCell);
        ASSERT_GT(groups, 0);
        for (int x = table::StockBackLeft(groups); x < table::StockBackLeft(1) + table::kCardWidth;
             ++x)
            for (int y = top; y < top + table::kCardHeight; y += 7)
                ASSERT_EQ(table.Image1.Pixel(x, y), expected.Pixel(x, y))
                    << x << "," << y << " with " << groups << " groups";
    }
}

struct PitchCase {
    const char* name;
    game::GameKind game;
    int dan;
    int nokori;
    int tatey;
};

class RowPitch : public Redraw, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(RowPitch, SpreadsTheRowsOverTheHeightLeft) {
    const PitchCase& c = GetParam();
    form.state.game = c.game;
    form.state.dan = c.dan;
    form.state.nokori = c.nokori;
    EXPECT_EQ(form.table.RowPitch(form.state), c.tatey);
}

INSTANTIATE_TEST_SUITE_P(
    Height558, RowPitch,
    ::testing::Values(PitchCase{"NoRowDealt", Tamore, 0, 52, 96},
                      PitchCase{"TwoRows", Tamore, 2, 52, 96},
                      PitchCase{"ThreeFullRowsAreCapped", Tamore, 3, 52, 96},
                      PitchCase{"TwoRowsLeftOfThreeDealt", Tamore, 3, 8, 96},
                      PitchCase{"TamoreFiveRowsTwentyCards", Tamore, 5, 20, 95},
                      PitchCase{"TamoreSixRowsFiveFilled", Tamore, 6, 20, 95},
                      PitchCase{"TamoreSevenRowsSixFilled", Tamore, 7, 22, 76},
                      PitchCase{"TamoreAllThirteenRows", Tamore, 13, 52, 31},
                      PitchCase{"MonteCarloSixRows", MonteCarlo, 6, 26, 76},
                      PitchCase{"MonteCarloElevenRows", MonteCarlo, 11, 52, 38},
                      PitchCase{"NoGameCountsAsMonteCarlo", None, 11, 52, 38}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Redraw, ThirteenRowsEndAtTheirBottomEdge) {
    Lay(Tamore, 13);
    ASSERT_EQ(form.table.tatey, 31);
    EXPECT_EQ(ScreenAt(30, 487), Expected(form.state.CardAt(48)));
    EXPECT_EQ(ScreenAt(30, 488), "table green");
}

TEST_F(Redraw, RemovedCardsLeaveNoGap) {
    Lay(Tamore, 2, {0, 1, 2, 6});
    EXPECT_EQ(ScreenAt(20, 20), Expected(form.state.trjun[3]));
    EXPECT_EQ(ScreenAt(91, 20), Expected(form.state.trjun[4]));
    EXPECT_EQ(ScreenAt(162, 20), Expected(form.state.trjun[5]));
    EXPECT_EQ(ScreenAt(233, 20), Expected(form.state.trjun[7]));
}

} // namespace

// The redraw after each row of the opening deal goes to the screen alone, and each flight
// composes the back buffer only where it reads it: there, behind the rows that land, lies
// only the stock, so the back buffer never takes memory for the cards' rows or columns.
TEST_F(Redraw, TheOpeningDealHoldsTheBackBufferOnlyForTheStock) {
    const int stockTop = table::StockTop(table::kOuterHeight);
    const platform::Rect cardColumns{
        table::kTableLeft, 0, table::kTableLeft + 4 * table::kCardWidth, table::kClientHeight};
    int ticks = 0;
    Watch([this] { form.Button1Click(); },
          [&] {
              ++ticks;
              for (const platform::Rect& part : form.table.Image2.HeldParts()) {
                  EXPECT_GE(part.top, stockTop) << "tick " << ticks;
                  EXPECT_LE(part.bottom, stockTop + table::kCardHeight) << "tick " << ticks;
                  EXPECT_TRUE(platform::Intersect(part, cardColumns).Empty()) << "tick " << ticks;
              }
          });
    EXPECT_EQ(form.state.dan, 4);
    EXPECT_GT(ticks, 4 * table::kFlightSteps);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

// What the table did not draw itself it cannot know: such a picture is redrawn whole.
TEST_F(Redraw, APictureDrawnBehindTheTablesBackIsRedrawnWhole) {
    ChooseAndDeal(Tamore);
    struct Case {
        const char* name;
        void (*spoil)(table::Table&);
    };
    const Case cases[] = {
        {"a pixel of the screen", [](table::Table& t) { t.Image1.SetPixel(300, 480, 0x123456); }},
        {"the back buffer",
         [](table::Table& t) {
             t.Image2.FillRect({20, 20, 90, 115}, 0x123456);
         }},
        {"the screen's stored pixels",
         [](table::Table& t) { t.Image1.Bits()[0] = platform::kOpaque | 0x123456; }},
    };
    for (const Case& c : cases) {
        c.spoil(form.table);
        form.hyouji();
        EXPECT_EQ(form.table.Image1, FullRedraw()) << c.name;
    }
}

// A new card sheet of the same scale (a new size of the window) shows on every card.
TEST_F(Redraw, ANewSheetOfTheSameScaleRedrawsEveryCard) {
    ChooseAndDeal(Tamore);
    platform::Surface inverted = test_support::SyntheticSheet(test_support::testScale);
    inverted.CopyRect(inverted.ClipRect(), test_support::SyntheticSheet(test_support::testScale),
                      inverted.ClipRect(), platform::CopyMode::NOTSRCCOPY);
    form.table.UseCardSheet(inverted);
    form.hyouji();
    EXPECT_EQ(ScreenAt(20, 20), Expected(form.state.CardAt(0), true));
    EXPECT_EQ(ScreenAt(20 + 71 * 3, 20 + 96 * 3), Expected(form.state.CardAt(15), true));
}

// At rest the back buffer has given its memory back: a mark is composed beside it, straight
// onto the screen, and a row dealt next flies over the table as it stands all the same.
TEST_F(Redraw, AMarkAtRestComposesOnlyTheMarkedCard) {
    ChooseAndDeal(Tamore);
    const table::Table rested = form.table;
    form.table.Image1.TakeDirtyRegion();
    form.state.trm[1][0] = game::kMarked;
    form.hyouji();
    EXPECT_EQ(form.table.Image1, FullRedraw());
    EXPECT_TRUE(form.table.Image2.HeldParts().empty()) << "the back buffer took rows";
    EXPECT_LE(form.table.Image1.TakeDirtyRegion().Area(), 71 * 96);
    const game::GameState marked = form.state;
    const std::vector<platform::Surface> fromPart = DealAndWatch();
    ExpectTheFramesOfAWholeRedraw(rested, marked, fromPart);
}

// A pair at rest closes up on the screen alone, and its refill takes back only the back
// buffer's rows it flies over; frame for frame it shows what it shows after a whole redraw.
class PairAtRest : public Redraw, public ::testing::WithParamInterface<game::GameKind> {};

TEST_P(PairAtRest, TakesTheBackBufferOnlyWhereItsRefillFlies) {
    ChooseAndDeal(GetParam());
    const auto pairs = game::TakeablePairs(form.state);
    ASSERT_FALSE(pairs.empty());
    const int columns = form.state.ColumnCount();
    const auto takePair = [&] {
        test_support::ClickCell(form, game::CellAt(pairs.front().first, columns));
        test_support::ClickCell(form, game::CellAt(pairs.front().second, columns));
    };
    const table::Table rested = form.table;
    const game::GameState before = form.state;
    int refillFrames = 0;
    const std::vector<platform::Surface> fromRest = Watch(takePair, [&] {
        const std::vector<platform::Rect> held = form.table.Image2.HeldParts();
        if (form.Timer2.Enabled()) {
            EXPECT_TRUE(held.empty()) << "closing up";
        } else if (form.table.timeon) {
            ++refillFrames;
            // Within the flight's rows, and in the strips that its columns and the stock it
            // lays again reach.
            const platform::Rect flight = form.table.FlightRect();
            const int stockTop = table::StockTop(table::kOuterHeight);
            const platform::Rect stock{table::StockBandRect(table::kOuterWidth, stockTop).left,
                                       stockTop, table::StockBackLeft(0) + table::kCardWidth,
                                       stockTop + table::kCardHeight};
            for (const platform::Rect& part : held) {
                EXPECT_GE(part.top, flight.top);
                EXPECT_LE(part.bottom, flight.bottom);
                EXPECT_FALSE(platform::Intersect(part, flight).Empty() &&
                             platform::Intersect(part, stock).Empty())
                    << part.left << "," << part.top << " " << part.right << "," << part.bottom;
            }
        }
    });
    EXPECT_GT(refillFrames, 0);
    ExpectTheFramesOfAWholeRedraw(rested, before, fromRest, takePair);
}

// With rows dealt until each lies over the lower part of the one above, a pair taken below a
// row shows the card above a hole whole again at the first tick, and closes up frame for frame
// as after a whole redraw.
TEST_P(PairAtRest, UnderRowsLyingOverOneAnotherClosesUpAsAfterAWholeRedraw) {
    ChooseAndDeal(GetParam());
    for (int dealt = form.state.dan;
         form.table.RowPitch(form.state) == table::kCardHeight && !form.state.StockEmpty();
         dealt = form.state.dan) {
        form.N7Click();
        RunAnimations();
        ASSERT_GT(form.state.dan, dealt) << "no row dealt";
    }
    const int pitch = form.table.RowPitch(form.state);
    ASSERT_LT(pitch, table::kCardHeight);
    const int columns = form.state.ColumnCount();
    // A pair with a card of its own above one of its cells, that card not the other one's.
    std::optional<std::pair<int, int>> below;
    int hole = -1;
    for (const auto& [first, second] : game::TakeablePairs(form.state))
        for (const int cell : {first, second})
            if (cell >= columns && cell - columns != first && cell - columns != second) {
                below = {first, second};
                hole = cell;
            }
    ASSERT_TRUE(below) << "no pair below another card in this deal";
    const int above = hole - columns;
    const int aboveCard = form.state.CardAt(above);
    const auto takePair = [&] {
        test_support::ClickCell(form, game::CellAt(below->first, columns));
        test_support::ClickCell(form, game::CellAt(below->second, columns));
    };
    const table::Table rested = form.table;
    const game::GameState before = form.state;
    bool firstTickSeen = false;
    const std::vector<platform::Surface> fromRest = Watch(takePair, [&] {
        // The first tick leaves the hole bare; the next one moves a card into it.
        const platform::Rect holePlace = table::CellRect(game::CellAt(hole, columns), pitch);
        if (firstTickSeen || !form.Timer2.Enabled() ||
            form.table.Image1.Pixel((holePlace.left + holePlace.right) / 2,
                                    (holePlace.top + holePlace.bottom) / 2) != platform::clGreen)
            return;
        firstTickSeen = true;
        const platform::Rect place = table::CellRect(game::CellAt(above, columns), pitch);
        const platform::Rect face = table::FaceCell(aboveCard);
        for (int y = 0; y < place.Height(); ++y)
            for (int x = 0; x < place.Width(); ++x)
                ASSERT_EQ(form.table.Image1.Pixel(place.left + x, place.top + y),
                          form.table.Image4.Pixel(face.left + x, face.top + y))
                    << "the card above the hole at " << x << "," << y;
    });
    EXPECT_TRUE(firstTickSeen);
    ExpectTheFramesOfAWholeRedraw(rested, before, fromRest, takePair);
}

// After a deal and a pair the screen image keeps memory only in the strips that the columns
// of cards and the stock reach, never for the green between them, nor for the way the cards
// flew while the window composed their flights.
TEST_P(PairAtRest, LeavesTheScreenHoldingOnlyTheCardsAndTheStock) {
    form.table.LetViewComposeFlights(true);
    ChooseAndDeal(GetParam());
    const auto pairs = game::TakeablePairs(form.state);
    ASSERT_FALSE(pairs.empty());
    const int columns = form.state.ColumnCount();
    test_support::ClickCell(form, game::CellAt(pairs.front().first, columns));
    test_support::ClickCell(form, game::CellAt(pairs.front().second, columns));
    RunAnimations();
    ASSERT_EQ(form.table.Image1, FullRedraw());
    const platform::Rect cards{table::kTableLeft, 0,
                               table::kTableLeft + columns * table::kCardWidth,
                               table::kClientHeight};
    const int stockTop = table::StockTop(table::kOuterHeight);
    const platform::Rect stock{table::StockBandRect(table::kOuterWidth, stockTop).left, stockTop,
                               table::StockBackLeft(0) + table::kCardWidth,
                               stockTop + table::kCardHeight};
    const std::vector<platform::Rect> held = form.table.Image1.HeldParts();
    for (const platform::Rect& part : held)
        EXPECT_FALSE(platform::Intersect(part, cards).Empty() &&
                     platform::Intersect(part, stock).Empty())
            << part.left << "," << part.top << " " << part.right << "," << part.bottom;
    // Four columns leave whole strips of green before the stock: nothing holds them.
    if (GetParam() == Tamore) {
        constexpr int strip = table::kTableStripWidth;
        const platform::Rect between{(cards.right + strip - 1) / strip * strip, 0,
                                     stock.left / strip * strip, table::kClientHeight};
        ASSERT_FALSE(between.Empty());
        for (const platform::Rect& part : held)
            EXPECT_TRUE(platform::Intersect(part, between).Empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, PairAtRest, ::testing::Values(Tamore, MonteCarlo),
                         [](const auto& info) {
                             return std::string(info.param == Tamore ? "Tamore" : "MonteCarlo");
                         });
