// Times the solver on the deals numbered 1..N of each game from their start (10,000 unless
// told otherwise): median, 99th percentile, maximum and positions a second, beside the targets.
#include "game/GameKind.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The deal number stays beside its time so that the slowest deal can still be named after the
// sort.
struct Timed {
    double micros;
    std::uint64_t nodes;
    game::DealNumber deal;
};

// Needs at least one entry, sorted by ascending time. The index is cut to a whole number, with no
// interpolation: for 10,000 entries and a share of 0.99 it is 0.99 × 9,999 = 9,899.01, so entry
// 9,899 is taken.
double At(const std::vector<Timed>& sorted, double share) {
    const auto i = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[i].micros;
}

} // namespace

int main(int argc, char* argv[]) {
    const long deals = argc > 1 ? std::atol(argv[1]) : 10'000;
    // std::atol gives 0 for text that is not a number, so such an argument ends here too.
    if (deals < 1) {
        std::fprintf(stderr, "usage: solver_bench [deals]\n");
        return 2;
    }
    std::printf("%-12s %7s %10s %10s %10s %12s %9s\n", "game", "won", "median", "p99", "max",
                "nodes/s", "worst");
    for (const game::GameKind kind : {game::GameKind::Tamore, game::GameKind::MonteCarlo}) {
        const int columns = game::ColumnCount(kind);
        std::vector<Timed> times;
        times.reserve(static_cast<std::size_t>(deals));
        long won = 0;
        std::uint64_t nodes = 0;
        double total = 0;
        for (long n = 1; n <= deals; ++n) {
            const auto deal = static_cast<game::DealNumber>(n);
            // The shuffle stays outside the clock: only the search is timed.
            const auto order = game::DealOrder(deal);
            const auto start = std::chrono::steady_clock::now();
            const auto result = solver::Solve(order, solver::kWholeDeck, columns);
            const auto end = std::chrono::steady_clock::now();
            const double micros = std::chrono::duration<double, std::micro>(end - start).count();
            times.push_back({micros, result.nodes, deal});
            // Adds 1 for Winnable and 0 for any other verdict.
            won += result.verdict == solver::Verdict::Winnable;
            nodes += result.nodes;
            total += micros;
        }
        std::sort(times.begin(), times.end(),
                  [](const Timed& a, const Timed& b) { return a.micros < b.micros; });
        // total holds search time alone, in microseconds, so dividing it by 1e6 gives positions
        // per second of solving.
        std::printf("%-12s %6.2f%% %8.1fus %8.1fus %8.1fus %12.3g %9u\n",
                    game::GameWord(kind).data(),
                    100.0 * static_cast<double>(won) / static_cast<double>(deals), At(times, 0.5),
                    At(times, 0.99), times.back().micros,
                    static_cast<double>(nodes) / (total / 1e6), times.back().deal);
    }
    // In microseconds like the rows above: 20 us, 5 ms and 1 s. They are only printed for
    // comparison; a miss leaves the exit code at 0.
    std::printf("%-12s %7s %8dus %8dus %8dus\n", "target", "", 20, 5000, 1'000'000);
    return 0;
}
