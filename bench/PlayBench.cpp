// What the form's own operations cost, drawing included: the hint, the judgement of two marked
// cards and the new game.
#include "bench/BenchTables.h"

namespace {

// The hint on a full table: the search, and the table composed with the pair inverted.
void Hint(benchmark::State& run) {
    bench::BenchForm bench(bench::ScaleOf(run));
    ui::TForm1& form = bench.form;
    form.Panel1.Visible = false;
    form.state = bench::FullTable();
    form.hyouji();
    for (auto _ : run) {
        form.hint();
        form.state.ClearMarks();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Hint)->ArgName("scale")->ArgsProduct({bench::kScales});

// Two marked cards on a full table: a pair of aces that leaves (the closing-up starts), or an
// ace and a two that stay (the table is redrawn).
void Judgement(benchmark::State& run) {
    bench::BenchForm bench(bench::ScaleOf(run));
    ui::TForm1& form = bench.form;
    form.Panel1.Visible = false;
    game::GameState marked = bench::FullTable();
    const bool pair = run.range(1) > 0;
    marked.trm[0][0] = game::kMarked;
    marked.trm[pair ? 1 : 0][pair ? 0 : 1] = game::kMarked;
    form.state = marked;
    form.hyouji();
    for (auto _ : run) {
        form.state = marked;
        form.Timer2.SetEnabled(false);
        form.hanbetu();
        benchmark::ClobberMemory();
    }
    if (pair != (form.state.nokori == 50))
        run.SkipWithError("the judgement did not do what this case times");
}
BENCHMARK(Judgement)->ArgNames({"scale", "pair"})->ArgsProduct({bench::kScales, {1, 0}});

// A new game: the shuffle, the bare table and the stock of 13 backs.
void Start(benchmark::State& run) {
    bench::BenchForm bench(bench::ScaleOf(run));
    for (auto _ : run) {
        bench.form.start();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Start)->ArgName("scale")->ArgsProduct({bench::kScales});

} // namespace
