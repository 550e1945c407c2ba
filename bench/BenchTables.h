// The tables and forms the benchmarks time: a full table of 52 cards in 13 rows, a row about
// to fly, a form with a game chosen. Each drawing benchmark takes the surface scale as its
// first argument, so a second scale is one more entry in kScales.
#pragma once

#include "platform/ScriptedDialogs.h"
#include "platform/SimulatedClock.h"
#include "table/Table.h"
#include "tests/support/SyntheticSheet.h"
#include "ui/TForm1.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace bench {

inline const std::vector<std::int64_t> kScales{1};

// Surfaces have one pixel per game pixel today; any other scale is reported, not faked.
inline bool AtSupportedScale(benchmark::State& run) {
    if (run.range(0) == 1)
        return true;
    run.SkipWithError("the surfaces draw at scale 1 only");
    return false;
}

// The deal order that puts the four aces in the first row, the four twos in the second, ...
inline void RanksInRows(game::GameState& state) {
    for (int p = 0; p < game::kDeckSize; ++p)
        state.trjun[p] = game::CardCode(p % game::kSuits, p / game::kSuits);
}

// Tamore with every card in play on the table: 13 rows of four.
inline game::GameState FullTable() {
    game::GameState state;
    RanksInRows(state);
    state.game = 1;
    state.dan = 13;
    return state;
}

inline table::Table SheetTable() {
    table::Table table;
    table.Image4 = testing_support::SyntheticSheet();
    return table;
}

// A form on the simulated clock whose questions are all answered No.
struct BenchForm {
    BenchForm() : random(&Seed), form(clock, dialogs, random) {
        form.table.Image4 = testing_support::SyntheticSheet();
        form.FormCreate();
    }
    static std::uint64_t Seed() { return 20261216; }

    platform::SimulatedClock clock;
    platform::ScriptedDialogs dialogs;
    game::SeededRandom random;
    ui::TForm1 form;
};

} // namespace bench
