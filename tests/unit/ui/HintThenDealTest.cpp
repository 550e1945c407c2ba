// A deal soon after a hint: the hint leaves its own picture in the back buffer, yet the flight
// must fly over the table as it stands, and the screen must not change before the flight.
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

using enum game::GameKind;

struct HintThenDealCase {
    const char* name;
    game::GameKind game;
    std::vector<int> ranks; // of the cards on the table after four rows, in reading order
    int dealAfterMs;        // from the hint to the deal; the hint shows for 400 ms
};

// Four rows in which no two touching cards share a rank.
const std::vector<int> kNoPairTamore = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2};
const std::vector<int> kNoPairMonteCarlo = {0,  1,  2,  3, 4, 5, 6, 7, 8, 9,
                                            10, 11, 12, 0, 1, 2, 3, 4, 5, 6};
// The same with the first two cards a pair.
const std::vector<int> kPairTamore = {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2};
const std::vector<int> kPairMonteCarlo = {0,  0,  2,  3, 4, 5, 6, 7, 8, 9,
                                          10, 11, 12, 0, 1, 2, 3, 4, 5, 6};

class HintThenDeal : public test_support::FormTest,
                     public ::testing::WithParamInterface<HintThenDealCase> {
protected:
    void SetUp() override {
        Lay(GetParam().game, 4);
        test_support::ArrangeRanks(form.state, GetParam().ranks);
        form.hyouji();
    }

    // The screen after every 20 ms from the deal until its flight and the hint timeout are over.
    std::vector<platform::Surface> DealAndWatch() {
        clock.Advance(GetParam().dealAfterMs);
        const platform::Surface before = form.table.Image1;
        form.N7Click();
        EXPECT_TRUE(form.table.Image1 == before) << "the deal changed the screen before its flight";
        std::vector<platform::Surface> frames;
        while (clock.AnyRunning() && frames.size() < 100) {
            clock.Advance(20);
            frames.push_back(form.table.Image1);
        }
        return frames;
    }
};

TEST_P(HintThenDeal, FliesAsAfterAFullRedrawWithTheSameMarks) {
    const game::GameState laidOut = form.state;
    const table::Table drawn = form.table;

    form.N8Click();
    const auto hintedMarks = form.state.trm;
    const std::vector<platform::Surface> afterHint = DealAndWatch();

    // The same deal, with the hint's marks shown by the full redraw and the same timeout.
    form.state = laidOut;
    form.table = drawn;
    form.state.trm = hintedMarks;
    form.hyouji();
    form.Timer3.SetEnabled(true);
    const std::vector<platform::Surface> afterRedraw = DealAndWatch();

    ASSERT_EQ(afterHint.size(), afterRedraw.size());
    for (std::size_t frame = 0; frame < afterHint.size(); ++frame)
        EXPECT_TRUE(afterHint[frame] == afterRedraw[frame]) << "frame " << frame + 1;
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, HintThenDeal,
    ::testing::Values(HintThenDealCase{"TamoreFruitlessHint", Tamore, kNoPairTamore, 100},
                      HintThenDealCase{"TamoreFoundHint", Tamore, kPairTamore, 100},
                      HintThenDealCase{"MonteCarloFruitlessHint", MonteCarlo, kNoPairMonteCarlo, 0},
                      HintThenDealCase{"MonteCarloFoundHint", MonteCarlo, kPairMonteCarlo, 380}),
    [](const auto& info) { return std::string(info.param.name); });

using DealAfterRedraw = test_support::FormTest;

TEST_F(DealAfterRedraw, DrawsNothingOnTheScreenBeforeItsFlight) {
    ChooseAndDeal(Tamore);
    form.table.Image1.TakeDirtyRegion();
    form.N7Click();
    EXPECT_TRUE(form.table.Image1.Dirty().Empty());
    EXPECT_TRUE(form.table.timeon);
}

// At rest the back buffer and the snapshot give their memory back; a deal from there flies
// frame for frame as it does from a back buffer that kept the table.
TEST_F(DealAfterRedraw, RestGivesBackTheWorkingPicturesAndTheFlightStaysTheSame) {
    const auto holdsMemory = [](const platform::Surface& surface) {
        return !surface.HeldParts().empty();
    };
    ChooseAndDeal(Tamore);
    EXPECT_FALSE(holdsMemory(form.table.Image2));
    EXPECT_FALSE(holdsMemory(form.table.Image3));
    const table::Table rested = form.table;
    const game::GameState before = form.state;
    const std::vector<platform::Surface> fromRest = DealAndWatch();
    EXPECT_FALSE(holdsMemory(form.table.Image2)) << "at rest again after the flight";
    ExpectTheFramesOfAWholeRedraw(rested, before, fromRest);
}

} // namespace
