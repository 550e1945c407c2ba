// The tables and forms the benchmarks time: a full table of 52 cards in 13 rows, a row about
// to fly, a form with a game chosen. Each benchmark takes the drawing scale (1, 2 or 4) as its
// first argument.
#pragma once

#include "table/Table.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimulatedClock.h"
#include "tests/support/SyntheticSheet.h"
#include "ui/TForm1.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace bench {

inline const std::vector<std::int64_t> kScales{1, 2, 4};

inline int ScaleOf(const benchmark::State& run) {
    return static_cast<int>(run.range(0));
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
    state.game = game::GameKind::Tamore;
    state.dan = 13;
    return state;
}

inline table::Table SheetTable(int scale) {
    table::Table table;
    table.UseCardSheet(test_support::SyntheticSheet(scale));
    return table;
}

// A form on the simulated clock whose questions are all answered No.
struct BenchForm {
    explicit BenchForm(int scale) : random(&Seed), form(clock, dialogs, random) {
        form.table.UseCardSheet(test_support::SyntheticSheet(scale));
        form.FormCreate();
    }
    static std::uint64_t Seed() { return 20261216; }

    test_support::SimulatedClock clock;
    test_support::ScriptedDialogs dialogs;
    game::SeededDeals random;
    ui::TForm1 form;
};

} // namespace bench
