// How long a new game takes with 勝てる配りだけ on: 1,000 new games' numbers drawn from the
// clock as the window draws them, each timed, with the median, the 99th percentile, the worst
// and the numbers passed over.
#include "game/DealNumber.h"
#include "solver/WinnableDeals.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The clock's numbers, counted.
struct CountedClock : game::DealSource {
    int drawn = 0;
    game::DealNumber NextDealNumber() override {
        ++drawn;
        return game::DealNumberFromClock();
    }
};

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    CountedClock clock;
    solver::WinnableDeals deals(clock);
    deals.SetWinnableOnly(true);
    std::vector<double> ms;
    int unproven = 0;
    for (int n = 0; n < games; ++n) {
        const auto start = std::chrono::steady_clock::now();
        deals.NextDealNumber();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        unproven += deals.LastProvenWinnable() ? 0 : 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("winnable-only new game over %d games: median %.3f ms, p99 %.3f ms, worst %.3f ms; "
                "%.2f numbers drawn a game; %d given unproven\n",
                games, ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(),
                static_cast<double>(clock.drawn) / games, unproven);
    return 0;
}
