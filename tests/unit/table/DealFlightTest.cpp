// Deal and refill flights on the simulated clock, and the opening deal.
#include "game/Partners.h"
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "ui/FormLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using game::GameKind;
using enum game::GameKind;
using test_support::Expected;

class Flight : public test_support::FormTest {
protected:
    // A three-card deal flight of the worked example: start (455, 354), target (20, 20).
    void PlanWorkedExample(int targetY = 20) {
        Lay(MonteCarlo, 4);
        form.table.Image1.FillRect(form.table.Image1.ClipRect(), 0x123456);
        form.table.Image2.FillRect(form.table.Image2.ClipRect(), platform::clGreen);
        form.table.Image3.FillRect(form.table.Image3.ClipRect(), platform::clGreen);
        auto& t = form.table;
        t.t1x1 = 20;
        t.t1y1 = targetY;
        t.t1x2 = 455;
        t.t1y2 = 354;
        t.t1m = {0, 0, 3, 1, 0, 0};
        t.t1s = {0, 4, 9, 7, 0, 0};
        t.last = 3;
        t.timeon = true;
        form.Timer2.Tag = 0;
        form.Timer1.Tag = 0;
        form.Timer1.SetEnabled(true);
    }
    // Runs frames up to and including frame t.
    void RunToFrame(int frame) { clock.Advance(20 * (frame + 1) - (clock.Now() % 20)); }
    // Milliseconds from a deal until its flight has ended.
    int FlightLength() {
        int elapsed = 0;
        while (form.table.timeon && elapsed < 5000) {
            clock.Advance(20);
            elapsed += 20;
        }
        return elapsed;
    }
};

TEST_F(Flight, FramesFollowTheWorkedPositions) {
    PlanWorkedExample();
    const std::string card1 = Expected(4);
    const std::string card2 = Expected(309);
    struct Position {
        int frame;
        const std::string& card;
        int x;
        int y;
    };
    const Position positions[] = {
        {0, card1, 455, 354}, {1, card1, 434, 338}, {4, card2, 455, 354}, {5, card2, 437, 338},
        {19, card1, 42, 37},  {20, card1, 20, 20},  {23, card2, 113, 50}, {24, card2, 91, 20},
    };
    int done = -1;
    for (const Position& p : positions) {
        for (; done < p.frame; ++done)
            clock.Advance(20);
        EXPECT_EQ(ScreenAt(p.x, p.y), p.card) << "frame " << p.frame;
        EXPECT_NE(ScreenAt(p.x - 1, p.y), p.card) << "frame " << p.frame;
        EXPECT_NE(ScreenAt(p.x, p.y - 1), p.card) << "frame " << p.frame;
    }
}

TEST_F(Flight, CopiesOnlyTheFlightRectangle) {
    PlanWorkedExample();
    EXPECT_EQ(form.table.FlightRect(), (platform::Rect{20, 20, 526, 450}));
    clock.Advance(20);
    EXPECT_EQ(form.table.Image1.Pixel(20, 20), platform::clGreen);
    EXPECT_EQ(form.table.Image1.Pixel(525, 20), platform::clGreen);
    EXPECT_EQ(form.table.Image1.Pixel(20, 449), platform::clGreen);
    for (auto [x, y] : {std::pair{19, 20}, {20, 19}, {526, 449}, {525, 450}})
        EXPECT_EQ(form.table.Image1.Pixel(x, y), 0x123456u) << x << "," << y;
    // The back buffer is clean again for the next frame.
    EXPECT_EQ(form.table.Image2, form.table.Image3);
}

// A flight keeps its snapshot in the back buffer; anything drawn there before or during the
// flight gives the snapshot a copy of its own. Every frame is the same either way.
TEST_F(Flight, EveryFrameIsTheSameWhereverTheSnapshotIsKept) {
    for (const GameKind game : {Tamore, MonteCarlo}) {
        // When the snapshot gets a copy of its own: never, after the plan, mid-flight.
        std::vector<std::vector<platform::Surface>> runs;
        for (const int copiedAt : {-1, 0, 7}) {
            SortedDeal();
            Lay(game, 2);
            form.N7Click();
            std::vector<platform::Surface> frames;
            for (int frame = 0; form.table.timeon && frame < 200; ++frame) {
                if (frame == copiedAt)
                    form.table.Snapshot();
                clock.Advance(20);
                frames.push_back(form.table.Image1);
            }
            runs.push_back(frames);
        }
        ASSERT_GT(runs[0].size(), 20u);
        for (std::size_t run = 1; run < runs.size(); ++run) {
            ASSERT_EQ(runs[run].size(), runs[0].size());
            for (std::size_t frame = 0; frame < runs[0].size(); ++frame)
                EXPECT_EQ(runs[run][frame], runs[0][frame]) << "run " << run << " frame " << frame;
        }
    }
}

// A packed sheet (a table of any other size) gives every frame of a deal's and a refill's
// flight as the plain one does, the flying faces copied out of it once for each flight.
TEST_F(Flight, EveryFrameIsTheSameFromAPackedSheet) {
    platform::Surface plain = test_support::SyntheticSheet(test_support::testScale);
    const platform::Surface packed =
        platform::Surface::Pack(plain.Bits(), plain.Width(), plain.Height(), plain.Scale(),
                                table::kCardWidth, plain.DeviceWidth());
    ASSERT_GT(packed.PackedBytes(), 0u);
    for (const GameKind game : {Tamore, MonteCarlo}) {
        std::vector<std::vector<platform::Surface>> runs;
        for (const platform::Surface* sheet : {&std::as_const(plain), &packed}) {
            form.table.UseCardSheet(*sheet);
            SortedDeal();
            Lay(game, 2);
            std::vector<platform::Surface> frames;
            form.N7Click();
            for (int frame = 0; form.table.timeon && frame < 200; ++frame) {
                clock.Advance(20);
                frames.push_back(form.table.Image1);
            }
            auto& t = form.table;
            t.PlanRefill(form.state);
            for (int frame = 0; frame < table::Table::FrameCount(2); ++frame) {
                t.DrawFlightFrame(frame, 2);
                frames.push_back(t.Image1);
            }
            runs.push_back(frames);
        }
        ASSERT_EQ(runs[1].size(), runs[0].size());
        for (std::size_t frame = 0; frame < runs[0].size(); ++frame)
            EXPECT_EQ(runs[1][frame], runs[0][frame]) << "frame " << frame;
    }
}

// The screen's picture as the window composes it, and how often each of the game's pixels
// is covered by the pieces it is composed of.
struct Composed {
    std::vector<platform::DevicePixel> pixels;
    std::vector<int> coverage;
};

Composed ComposeScreen(const table::Table& t) {
    const platform::Surface& screen = t.Image1;
    const int width = screen.DeviceWidth();
    const int scale = screen.Scale();
    Composed composed{
        std::vector<platform::DevicePixel>(static_cast<std::size_t>(width) * screen.DeviceHeight()),
        std::vector<int>(static_cast<std::size_t>(screen.Width()) * screen.Height())};
    t.ForEachScreenPiece(screen.ClipRect(), [&](const platform::Surface& source,
                                                const platform::Rect& from,
                                                const platform::Rect& to) {
        EXPECT_EQ(from.Width(), to.Width());
        EXPECT_EQ(from.Height(), to.Height());
        source.CopyOut(from,
                       composed.pixels.data() +
                           static_cast<std::ptrdiff_t>(to.top) * scale * width + to.left * scale,
                       width);
        for (int y = to.top; y < to.bottom; ++y)
            for (int x = to.left; x < to.right; ++x)
                ++composed.coverage[static_cast<std::size_t>(y) * screen.Width() + x];
    });
    return composed;
}

std::vector<platform::DevicePixel> PixelsOf(const platform::Surface& image) {
    std::vector<platform::DevicePixel> pixels(static_cast<std::size_t>(image.DeviceWidth()) *
                                              image.DeviceHeight());
    image.CopyOut(image.ClipRect(), pixels.data(), image.DeviceWidth());
    return pixels;
}

// Which of the game's pixels a picture's changed parts cover.
std::vector<bool> CoveredBy(const platform::DirtyRegion& region, const platform::Surface& image) {
    std::vector<bool> covered(static_cast<std::size_t>(image.Width()) * image.Height());
    for (const platform::Rect& r : region)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                covered[static_cast<std::size_t>(y) * image.Width() + x] = true;
    return covered;
}

// When the screen and the back buffer last showed the same redraw, a flight's first frame
// still takes the snapshot wherever either was drawn since: here a closing-up tick drew holes
// on the screen alone, across the top of the flight.
TEST_F(Flight, TheFirstFrameTakesTheSnapshotWhereTheScreenWasDrawnSince) {
    Lay(Tamore, 4);
    table::Table& table = form.table;
    table.SetHoles({{0, 3}, {1, 3}, 1});
    table.ClosingUpTick(form.state);
    form.state.DealRow();
    table.PlanDealFlight(form.state);
    ASSERT_LT(table.FlightRect().top, 20 + 3 * 96 + 96) << "the holes reach into the flight";
    table::Table unknown = table; // its pictures copied, and so unknown: compared whole
    table.DrawFlightFrame(0, 4);
    unknown.DrawFlightFrame(0, 4);
    EXPECT_TRUE(table.Image1 == unknown.Image1);
}

// A row dealt while the screen shows what the table drew since its redraw (here a hint's
// picture, the last row's cards marked) flies over the redraw all the same: within the
// flight every frame is the one dealt from the plain redraw.
TEST_F(Flight, ADealOverAHintFliesOverTheRedraw) {
    std::vector<std::vector<platform::Surface>> runs;
    for (const bool hint : {false, true}) {
        SortedDeal();
        Lay(Tamore, 5);
        if (hint) {
            for (auto& column : form.state.trm)
                column[4] = game::kMarked;
            form.table.ShowHint(form.state);
            for (auto& column : form.state.trm)
                column[4] = game::kUnmarked;
        }
        form.N7Click();
        const platform::Rect flight = form.table.FlightRect();
        ASSERT_LT(flight.top, 20 + 4 * form.table.tatey + 96) << "the marks reach into the flight";
        std::vector<platform::Surface> frames;
        for (int frame = 0; form.table.timeon && frame < 200; ++frame) {
            clock.Advance(20);
            platform::Surface part(flight.Width(), flight.Height(), 0, test_support::testScale);
            part.CopyRect(part.ClipRect(), form.table.Image1, flight);
            frames.push_back(part);
        }
        runs.push_back(frames);
    }
    ASSERT_GT(runs[0].size(), 20u);
    ASSERT_EQ(runs[1].size(), runs[0].size());
    for (std::size_t frame = 0; frame < runs[0].size(); ++frame)
        EXPECT_TRUE(runs[1][frame] == runs[0][frame]) << "frame " << frame;
}

// A flight left to the window: every frame it composes is the screen image of a flight drawn
// frame by frame, its pieces cover the table once, the same parts are marked changed, and
// the screen image, once caught up (at the end, or in the middle), is the same picture. With
// the plain sheet and a packed one (whose faces are copied out for the flight), for a deal and
// a refill; the deal from rest (its back buffer given back: the screen is the snapshot) and
// with the back buffer holding the table's redraw.
TEST_F(Flight, AFlightTheWindowComposesShowsTheFramesDrawnOnTheScreen) {
    platform::Surface plain = test_support::SyntheticSheet(test_support::testScale);
    const platform::Surface packed =
        platform::Surface::Pack(plain.Bits(), plain.Width(), plain.Height(), plain.Scale(),
                                table::kCardWidth, plain.DeviceWidth());
    for (const GameKind game : {Tamore, MonteCarlo}) {
        for (const auto& [sheet, fromRest] :
             {std::pair{&std::as_const(plain), true}, {&packed, true}, {&packed, false}}) {
            struct Frame {
                std::vector<platform::DevicePixel> pixels;
                std::vector<bool> changed;
            };
            std::vector<std::vector<Frame>> runs;
            int framesBehind = 0;
            int framesUnlikeTheScreenImage = 0;
            for (const bool composed : {false, true}) {
                form.table.UseCardSheet(*sheet);
                SortedDeal();
                auto& t = form.table;
                // A redraw while a flight runs composes in the back buffer, which then holds it.
                t.timeon = !fromRest;
                Lay(game, 2);
                t.timeon = false;
                ASSERT_EQ(t.BackBufferResting(), fromRest);
                t.Image1.TakeDirtyRegion();
                t.LetViewComposeFlights(composed);
                std::vector<Frame> frames;
                const auto keep = [&] {
                    Frame frame{PixelsOf(t.Image1),
                                CoveredBy(t.Image1.TakeDirtyRegion(), t.Image1)};
                    if (composed && t.ScreenBehind()) {
                        ++framesBehind;
                        const Composed picture = ComposeScreen(t);
                        EXPECT_TRUE(std::all_of(picture.coverage.begin(), picture.coverage.end(),
                                                [](int n) { return n == 1; }));
                        if (picture.pixels != frame.pixels)
                            ++framesUnlikeTheScreenImage;
                        frame.pixels = picture.pixels;
                        // Now and then the screen image is read in the middle of a flight.
                        if (framesBehind % 7 == 0) {
                            t.CatchUpScreen();
                            EXPECT_TRUE(PixelsOf(t.Image1) == frame.pixels);
                            EXPECT_TRUE(t.Image1.Dirty().Empty());
                        }
                    }
                    frames.push_back(std::move(frame));
                };
                form.N7Click();
                for (int frame = 0; t.timeon && frame < 200; ++frame) {
                    clock.Advance(20);
                    keep();
                }
                t.PlanRefill(form.state);
                for (int frame = 0; frame < table::Table::FrameCount(2); ++frame) {
                    t.DrawFlightFrame(frame, 2);
                    keep();
                }
                t.CatchUpScreen();
                frames.push_back(
                    {PixelsOf(t.Image1), CoveredBy(t.Image1.TakeDirtyRegion(), t.Image1)});
                runs.push_back(std::move(frames));
            }
            EXPECT_GT(framesBehind, 20);
            EXPECT_GT(framesUnlikeTheScreenImage, 20);
            ASSERT_EQ(runs[1].size(), runs[0].size());
            for (std::size_t frame = 0; frame < runs[0].size(); ++frame) {
                EXPECT_TRUE(runs[1][frame].pixels == runs[0][frame].pixels) << "frame " << frame;
                EXPECT_EQ(runs[1][frame].changed, runs[0][frame].changed) << "frame " << frame;
            }
            // The caught-up screen image is marked changed nowhere it was not.
            EXPECT_TRUE(std::none_of(runs[1].back().changed.begin(), runs[1].back().changed.end(),
                                     [](bool changed) { return changed; }));
        }
    }
}

// The first frame leaves the back buffer as it was planned with the stock's top back wiped,
// with no flying card in it.
TEST_F(Flight, TheFirstFrameMakesTheSnapshotInTheBackBuffer) {
    SortedDeal();
    Lay(MonteCarlo, 2);
    form.N7Click();
    platform::Surface behind = form.table.Image2;
    const auto& t = form.table;
    behind.CopyRect(table::CardRect(t.t1x2, t.t1y2), t.Image4, table::kGreenPatchCell);
    ASSERT_LT(t.t1x2, table::StockBackLeft(1)) << "a back beneath the top one";
    behind.CopyRect(table::CardRect(t.t1x2 + table::kStockBackStep, t.t1y2), t.Image4,
                    table::kBackCell);
    clock.Advance(20);
    EXPECT_EQ(form.table.Image2, behind);
    EXPECT_EQ(test_support::Describe(form.table.Image2.Pixel(t.t1x2 + 4, 400)), "table green");
}

TEST_F(Flight, TargetRowBelowTheStockTop) {
    PlanWorkedExample(400);
    EXPECT_EQ(form.table.FlightRect(), (platform::Rect{20, 354, 526, 496}));
    clock.Advance(40); // frame 1
    EXPECT_EQ(ScreenAt(434, 356), Expected(4));
    EXPECT_NE(ScreenAt(434, 355), Expected(4));
    EXPECT_EQ(form.table.Image1.Pixel(20, 353), 0x123456u);
}

struct DealCase {
    const char* name;
    game::GameKind game;
    int dan;
    int removed; // cards out of play at the front of the deal order
    int last;
    int firstIndex;
    int t1x2;
    int frames;
    bool stuckCheck;
};

class Deal : public Flight, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Deal, PlansFliesAndEnds) {
    const DealCase& c = GetParam();
    SortedDeal(); // no two touching cards pair, so a stuck check always speaks
    Lay(c.game, c.dan, test_support::Indexes(0, c.removed));
    const int pitch = form.table.tatey;
    form.N7Click();

    const auto& t = form.table;
    EXPECT_EQ(form.state.dan, c.dan + 1);
    EXPECT_EQ(t.last, c.last);
    for (int i = 1; i <= c.last; ++i)
        EXPECT_EQ(game::CardCode(t.t1m[i], t.t1s[i]), form.state.trjun[c.firstIndex + i - 1]);
    EXPECT_EQ(t.t1x1, 20);
    EXPECT_EQ(t.t1y1, 20 + c.dan * pitch);
    EXPECT_EQ(t.t1x2, c.t1x2);
    EXPECT_EQ(t.t1y2, 358);
    // The snapshot has lost the top back: bare patch there, the back beneath whole again.
    const platform::Surface& snapshot = form.table.Snapshot();
    EXPECT_EQ(test_support::Describe(snapshot.Pixel(c.t1x2 + 4, 400)), "table green");
    EXPECT_EQ(test_support::Describe(snapshot.Pixel(c.t1x2 + 5, 400)),
              c.t1x2 < 495 ? "back" : "table green");

    EXPECT_EQ(FlightLength(), 20 * c.frames);
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_EQ(form.table.Image1, FullRedraw());
    EXPECT_EQ(dialogs.asked.size(), c.stuckCheck ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Deal,
    ::testing::Values(DealCase{"TamoreFirstDeal", Tamore, 0, 0, 4, 0, 435, 35, false},
                      DealCase{"MonteCarloFirstDeal", MonteCarlo, 0, 0, 5, 0, 445, 40, false},
                      DealCase{"TamoreStockOfTwo", Tamore, 12, 2, 2, 50, 495, 25, true},
                      DealCase{"TamoreFullRowEmptiesTheStock", Tamore, 11, 4, 4, 48, 495, 35, true},
                      DealCase{"TamoreFullRowLeavesAStock", Tamore, 10, 4, 4, 44, 490, 35, false},
                      DealCase{"MonteCarloStockOfThree", MonteCarlo, 9, 4, 3, 49, 495, 30, true},
                      DealCase{"MonteCarloStockOfOne", MonteCarlo, 9, 6, 1, 51, 495, 20, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flight, FirstDealLandsTheCardsInTheirCells) {
    Lay(Tamore, 0);
    form.N7Click();
    RunToFrame(24); // card 2 lands at frame 24, card 1 at frame 20
    EXPECT_EQ(ScreenAt(20, 20), Expected(form.state.trjun[0]));
    EXPECT_EQ(ScreenAt(91, 20), Expected(form.state.trjun[1]));
    RunToFrame(34);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ScreenAt(20 + 71 * i, 20), Expected(form.state.trjun[i]));
}

TEST_F(Flight, DealFromAnEmptyStockChangesNothing) {
    Lay(Tamore, 13);
    const platform::Surface before = form.table.Image1;
    form.N7Click();
    EXPECT_EQ(form.state.dan, 13);
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_FALSE(form.table.timeon);
    EXPECT_EQ(form.table.Image1, before);
}

TEST_F(Flight, RefillFlightChecksBeforeTheRedrawOnlyWhenItEmptiedTheStock) {
    for (int tag : {1, 2}) {
        dialogs.asked.clear();
        SortedDeal();
        PlanWorkedExample();
        form.Timer2.Tag = tag;
        bool redrawnBeforeTheCheck = true;
        dialogs.whileOpen = [&] {
            redrawnBeforeTheCheck = form.table.Image1 == FullRedraw();
            EXPECT_EQ(form.Timer2.Tag, 2);
        };
        EXPECT_EQ(FlightLength(), 500) << "tag " << tag;
        EXPECT_EQ(dialogs.asked.size(), tag == 2 ? 1u : 0u) << "tag " << tag;
        if (tag == 2) {
            EXPECT_FALSE(redrawnBeforeTheCheck);
        }
        EXPECT_EQ(form.Timer2.Tag, 0);
        EXPECT_EQ(form.table.Image1, FullRedraw());
    }
}

class OpeningDeal : public Flight, public ::testing::WithParamInterface<GameKind> {};

TEST_P(OpeningDeal, DealsFourRowsEachAfterTheFlightBefore) {
    const bool tamore = GetParam() == Tamore;
    tamore ? form.Button1Click() : form.Button2Click();
    EXPECT_FALSE(form.Panel1.Visible);
    std::vector<std::int64_t> dealtAt;
    std::vector<std::int64_t> landedAt;
    bool flying = false;
    while (clock.AnyRunning() && clock.Now() < 10'000) {
        const int dan = form.state.dan;
        clock.Advance(10);
        if (form.state.dan != dan) {
            ASSERT_FALSE(flying) << "a deal before the previous flight ended";
            dealtAt.push_back(clock.Now());
        }
        if (flying && !form.table.timeon)
            landedAt.push_back(clock.Now());
        flying = form.table.timeon;
    }
    const int frames = tamore ? 35 : 40;
    ASSERT_EQ(dealtAt.size(), 4u);
    ASSERT_EQ(landedAt.size(), 4u);
    EXPECT_EQ(dealtAt[0], 50);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(landedAt[i] - dealtAt[i], 20 * frames);
    for (int i = 1; i < 4; ++i)
        EXPECT_LE(dealtAt[i] - landedAt[i - 1], 50) << "the first tick after the flight";
    EXPECT_EQ(form.state.dan, 4);
    EXPECT_FALSE(form.Timer3.Enabled());
    EXPECT_EQ(form.Timer3.Tag, 0);
    EXPECT_EQ(form.Timer3.Interval(), 400);
    EXPECT_EQ(form.state.TableCount(), tamore ? 16 : 20);
    EXPECT_EQ(form.state.StockGroups(), tamore ? 9 : 7);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

INSTANTIATE_TEST_SUITE_P(BothGames, OpeningDeal, ::testing::Values(Tamore, MonteCarlo));

TEST_F(Flight, DealDuringAFlightSettlesItFirst) {
    ChooseAndDeal(Tamore);
    form.N7Click();
    clock.Advance(300);
    ASSERT_TRUE(form.table.timeon);
    form.N7Click();
    EXPECT_EQ(form.state.dan, 6);
    EXPECT_EQ(form.Timer1.Tag, 0) << "the new flight starts from its first frame";
    RunAnimations();
    EXPECT_FALSE(form.table.timeon);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

// Cut short at any frame, a row's flight or a pair's refill ends as a whole redraw shows the
// game, wherever its cards lay when it stopped: over the stock they left, over one another,
// or in their cells.
TEST_F(Flight, AFlightCutShortAtAnyFrameEndsAsTheWholeRedraw) {
    for (const bool refill : {false, true}) {
        for (int cut = 1; cut < table::Table::FrameCount(4); ++cut) {
            form.N2Click();
            ChooseAndDeal(Tamore);
            if (refill) {
                const auto pairs = game::TakeablePairs(form.state);
                ASSERT_FALSE(pairs.empty());
                const int columns = form.state.ColumnCount();
                test_support::ClickCell(form, game::CellAt(pairs.front().first, columns));
                test_support::ClickCell(form, game::CellAt(pairs.front().second, columns));
                while (form.Timer2.Enabled())
                    clock.Advance(10);
            } else {
                form.N7Click();
            }
            for (int tick = 0; tick < cut && form.table.timeon; ++tick)
                clock.Advance(20);
            if (!form.table.timeon)
                break;
            form.N7Click();
            RunAnimations();
            EXPECT_EQ(form.table.Image1, FullRedraw())
                << (refill ? "refill" : "row") << " cut after " << cut << " frames";
        }
    }
}

TEST_F(Flight, NewGameDuringTheOpeningDealStopsIt) {
    form.Button1Click();
    clock.Advance(100);
    ASSERT_TRUE(form.table.timeon);
    form.N2Click();
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_FALSE(form.Timer3.Enabled());
    EXPECT_EQ(form.Timer3.Tag, 0);
    EXPECT_EQ(form.Timer3.Interval(), 400);
    EXPECT_FALSE(form.table.timeon);
    const platform::Surface newGame = form.table.Image1;
    clock.Advance(5000);
    EXPECT_EQ(form.state.dan, 0);
    EXPECT_TRUE(form.Panel1.Visible);
    EXPECT_EQ(form.table.Image1, newGame);
}

TEST_F(Flight, RestartDuringTheOpeningDealLaysThreeRows) {
    form.Button2Click();
    clock.Advance(900);
    form.N3Click();
    RunAnimations();
    EXPECT_EQ(form.state.dan, 3);
    EXPECT_EQ(form.table.Image1, FullRedraw());
}

TEST_F(Flight, DealCommandDoesNothingWhileThePanelIsShown) {
    const platform::Surface before = form.table.Image1;
    form.N7Click();
    EXPECT_EQ(form.state.dan, 0);
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_EQ(form.table.Image1, before);
}

} // namespace
