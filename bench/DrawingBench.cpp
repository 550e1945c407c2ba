// What one frame costs: the full redraw, a flight frame of the first and of a fifth row, and a
// closing-up tick, each on the table that makes it dearest.
#include "bench/BenchTables.h"

namespace {

// A full table, plain or with the two cards of a pair marked (drawn inverted).
void FullRedraw(benchmark::State& run) {
    game::GameState state = bench::FullTable();
    if (run.range(1) > 0) {
        state.trm[0][0] = game::kMarked;
        state.trm[1][0] = game::kMarked;
    }
    table::Table table = bench::SheetTable(bench::ScaleOf(run));
    for (auto _ : run) {
        table.hyouji(state);
        benchmark::DoNotOptimize(table.Image1.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullRedraw)->ArgNames({"scale", "marks"})->ArgsProduct({bench::kScales, {0, 2}});

// Row 1 of the opening deal flies from the full stock to the top of the table: the largest
// rectangle a flight repaints. Row 5 flies the shortest way, from the stock band just above.
void FlightFrame(benchmark::State& run) {
    game::GameState state = bench::FullTable();
    state.dan = static_cast<int>(run.range(1)) - 1;
    table::Table table = bench::SheetTable(bench::ScaleOf(run));
    table.hyouji(state);
    state.DealRow();
    table.PlanDealFlight(state);
    const int cards = table.FlyingCards(state, 0);
    const int frames = table::Table::FrameCount(cards);
    int frame = 0;
    for (auto _ : run) {
        table.DrawFlightFrame(frame, cards);
        benchmark::ClobberMemory();
        frame = (frame + 1) % frames;
    }
}
BENCHMARK(FlightFrame)->ArgNames({"scale", "row"})->ArgsProduct({bench::kScales, {1, 5}});

// A tick of the closing-up right after the first two cards of 52 were taken.
void ClosingUpTick(benchmark::State& run) {
    const game::GameState state = bench::FullTable();
    table::Table table = bench::SheetTable(bench::ScaleOf(run));
    table.hyouji(state);
    for (auto _ : run) {
        table.SetHoles({{0, 0}, {1, 0}, 1});
        benchmark::DoNotOptimize(table.ClosingUpTick(state));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClosingUpTick)->ArgName("scale")->ArgsProduct({bench::kScales});

} // namespace
