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

// What the window does after every event and animation frame to learn whether the game is to
// be kept: build the kept game and compare it with the one last written (as it did before the
// form told it), or compare the form's revision (as it does now). A full table of a game in
// progress.
void KeepingCheck(benchmark::State& run) {
    bench::BenchForm bench(bench::ScaleOf(run));
    ui::TForm1& form = bench.form;
    form.Panel1.Visible = false;
    form.state = bench::FullTable();
    const bool byRevision = run.range(1) > 0;
    std::optional<saved::SavedGame> written =
        form.GameInProgress() ? std::optional(form.Save()) : std::nullopt;
    const std::uint64_t writtenRevision = form.KeptRevision();
    std::size_t changes = 0;
    for (auto _ : run) {
        if (byRevision) {
            changes += form.KeptRevision() != writtenRevision;
        } else {
            const std::optional<saved::SavedGame> now =
                form.GameInProgress() ? std::optional(form.Save()) : std::nullopt;
            changes += now != written;
        }
        benchmark::DoNotOptimize(changes);
    }
    if (changes != 0)
        run.SkipWithError("the game changed while nothing happened");
}
BENCHMARK(KeepingCheck)->ArgNames({"scale", "revision"})->ArgsProduct({{1}, {0, 1}});

} // namespace
