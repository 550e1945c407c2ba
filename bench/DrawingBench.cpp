// What one frame costs: the full redraw, a flight frame and a closing-up tick, on a full table.
#include "table/Table.h"
#include "tests/support/SyntheticSheet.h"

#include <benchmark/benchmark.h>

namespace {

game::GameState FullTamoreTable() {
    game::GameState state;
    state.game = 1;
    state.dan = 13;
    return state;
}

table::Table SheetTable() {
    table::Table table;
    table.Image4 = testing_support::SyntheticSheet();
    return table;
}

void FullRedraw(benchmark::State& run) {
    const game::GameState state = FullTamoreTable();
    table::Table table = SheetTable();
    for (auto _ : run) {
        table.hyouji(state);
        benchmark::DoNotOptimize(table.Image1.Bits());
    }
}
BENCHMARK(FullRedraw);

void FlightFrame(benchmark::State& run) {
    game::GameState state = FullTamoreTable();
    state.dan = 4;
    table::Table table = SheetTable();
    table.hyouji(state);
    state.DealRow();
    table.PlanDealFlight(state);
    int frame = 0;
    for (auto _ : run) {
        table.DrawFlightFrame(frame, 4);
        frame = (frame + 1) % 35;
    }
}
BENCHMARK(FlightFrame);

void ClosingUpTick(benchmark::State& run) {
    game::GameState state = FullTamoreTable();
    table::Table table = SheetTable();
    table.hyouji(state);
    for (auto _ : run) {
        table.SetHoles({{0, 0}, {1, 0}, 1});
        benchmark::DoNotOptimize(table.ClosingUpTick(state));
    }
}
BENCHMARK(ClosingUpTick);

} // namespace

BENCHMARK_MAIN();
