// A form on a simulated clock with scripted dialogs, a fixed seed and the synthetic sheet.
#pragma once

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimulatedClock.h"
#include "tests/support/SyntheticSheet.h"
#include "ui/TForm1.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test_support {

// The drawing scale of every form in a run: the tests run once at 1 and once at 2.
inline int testScale = 1;

// The seed of every new game in a test; a test may set its own before its next new game.
inline std::uint64_t testSeed = 20261215;
inline std::uint64_t TestSeed() {
    return testSeed;
}

class FormTest : public ::testing::Test {
protected:
    FormTest() : random(&TestSeed), form(clock, dialogs, random) {
        form.table.UseCardSheet(SyntheticSheet(testScale));
        form.FormCreate();
    }

    // What the screen shows at (x, y), in words; at scale 2 the game's pixel must be a block of
    // four equal device pixels.
    std::string ScreenAt(int x, int y) const {
        const platform::Surface& screen = form.table.Image1;
        const int scale = screen.Scale();
        const platform::DevicePixel first = screen.DevicePixelAt(x * scale, y * scale);
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                if (screen.DevicePixelAt(x * scale + dx, y * scale + dy) != first)
                    return "a split pixel";
        return Describe(screen.Pixel(x, y));
    }
    // The screen a full redraw of the current state would show.
    platform::Surface FullRedraw() const {
        table::Table copy = form.table;
        copy.hyouji(form.state);
        return copy.Image1;
    }
    // Starts an animation with `start` and keeps the screen of every tick until nothing
    // moves; `eachTick` looks at the form after each.
    std::vector<platform::Surface> Watch(
        const std::function<void()>& start, const std::function<void()>& eachTick = [] {}) {
        std::vector<platform::Surface> frames;
        start();
        while (form.Animating()) {
            clock.Advance(20);
            frames.push_back(form.table.Image1);
            eachTick();
        }
        return frames;
    }
    // Deals a row from the menu and keeps the screen of every tick until nothing moves.
    std::vector<platform::Surface> DealAndWatch() {
        return Watch([this] { form.N7Click(); });
    }
    // Plays `start` (a row dealt, unless told) from `table` and `state` after a whole redraw,
    // and expects every frame to be the one in `frames`: what an animation started after the
    // table knew its pictures only in part must show.
    void ExpectTheFramesOfAWholeRedraw(const table::Table& table, const game::GameState& state,
                                       const std::vector<platform::Surface>& frames,
                                       const std::function<void()>& start = {}) {
        // Its pictures copied, and so unknown: the screen is redrawn whole, and the back
        // buffer composed afresh wherever the animation reads it.
        form.table = table;
        form.state = state;
        form.hyouji();
        const std::vector<platform::Surface> fromWhole = start ? Watch(start) : DealAndWatch();
        ASSERT_EQ(frames.size(), fromWhole.size());
        for (std::size_t frame = 0; frame < frames.size(); ++frame)
            EXPECT_TRUE(frames[frame] == fromWhole[frame]) << "frame " << frame + 1;
    }
    // Lets every running flight and closing-up come to its end.
    void RunAnimations() { ASSERT_TRUE(clock.RunUntilIdle()); }
    // Chooses a game and lets the opening deal run.
    void ChooseAndDeal(game::GameKind game) {
        game == game::GameKind::Tamore ? form.Button1Click() : form.Button2Click();
        RunAnimations();
    }
    // Lays out a state directly: the game, rows dealt, and the deal-order indexes removed.
    void Lay(game::GameKind game, int dan, const std::vector<int>& removed = {}) {
        form.Panel1.Visible = false;
        form.state.game = game;
        form.state.dan = dan;
        form.state.trjunh.fill(1);
        for (int p : removed)
            form.state.trjunh[p] = 0;
        form.state.nokori = 52 - static_cast<int>(removed.size());
        form.hyouji();
    }
    // The two cells the hint marks, taken once its flash is over; none when no pair is left.
    std::vector<game::Cell> HintedPair() {
        form.N8Click();
        std::vector<game::Cell> marked;
        for (int row = 0; row < game::kGridRows; ++row)
            for (int column = 0; column < game::kGridColumns; ++column)
                if (form.state.trm[column][row] == game::kMarked)
                    marked.push_back({column, row});
        RunAnimations();
        return marked;
    }
    // The deal order in the sheet's order, so that index p holds card p div 13 × 100 + p mod 13.
    void SortedDeal() {
        for (int p = 0; p < game::kDeckSize; ++p)
            form.state.trjun[p] = game::CardCode(p / game::kRanks, p % game::kRanks);
    }

    test_support::SimulatedClock clock;
    test_support::ScriptedDialogs dialogs;
    game::SeededDeals random;
    ui::TForm1 form;
};

} // namespace test_support
