// The store at a million recorded games: taking in an old history of that size, opening the
// record's window (its figures), recording one more game, and keeping the game after a move, each
// a transaction synced to the disk. The folder is a fresh one under TMPDIR, on the disk.
//
// Usage: store_bench [GAMES]
#include "store/Store.h"
#include "tests/support/FreshState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// The median of `runs` timings of `work`, in milliseconds.
template <typename Work> double Median(int runs, Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work(run);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

saved::SavedGame Game(int pairs) {
    game::GameState state;
    state.NewGame(12345);
    state.game = game::GameKind::Tamore;
    state.dan = 4;
    for (int taken = 0; taken < pairs; ++taken) {
        state.FindHint();
        const auto pair = state.FindMarkedPair();
        state.ClearMarks();
        state.RemovePair(*pair);
    }
    saved::SavedGame saved = saved::SaveOf(state, {.mostPairs = pairs});
    saved.identity = 7;
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    const long games = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1'000'000;
    test_support::FreshState fresh;
    if (!fresh.Valid())
        return 1;
    const std::string folder = fresh.StateHome() + "/tamore";
    std::filesystem::create_directories(folder);
    {
        std::ofstream history(folder + "/history");
        for (long n = 0; n < games; ++n)
            history << "1 2026-12-16T15:48:45Z " << (n % 3 ? "tamore" : "montecarlo") << " "
                    << 1 + n % 999'999'999 << " " << (n % 4 ? 7 : 26) << (n % 4 ? " lost" : " won")
                    << "\n";
    }
    auto start = Clock::now();
    store::Store store(folder);
    const double import = Milliseconds(Clock::now() - start);
    const double figures = Median(21, [&](int) { store.Figures(); });
    const double record = Median(21, [&](int run) {
        store.Record(
            {"2027-01-01T00:00:00Z", game::GameKind::Tamore, 5, 3, false, record::CouldWin::No},
            1000 + static_cast<std::uint64_t>(run), std::nullopt);
    });
    const saved::SavedGame one = Game(1);
    const saved::SavedGame two = Game(2);
    const double keep = Median(101, [&](int run) { store.Keep(run % 2 ? one : two); });
    std::printf("store at %ld games: old history taken in %.0f ms; the record's figures %.2f ms; "
                "a game recorded %.2f ms; a move kept %.2f ms (medians, synced)\n",
                games, import, figures, record, keep);
    return store.TakeNotices().empty() ? 0 : 1;
}
