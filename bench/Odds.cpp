// The share of deals that can be won, for each game, from the game's own shuffle and from
// uniformly shuffled decks, with a 95 % Wilson interval and the hardest deals found. Solves on
// every core; a deal that reaches the node budget is counted apart as unknown.
#include "game/GameKind.h"
#include "solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Decides what a deal's number means: for GameShuffle the game's own deal number, for Uniform the
// seed of the shuffle.
enum class Deck { GameShuffle, Uniform };

// One deal that was costly to solve. The number is enough to build it again through OrderOf with
// the same deck kind.
struct Hard {
    std::uint64_t number = 0;
    std::uint64_t nodes = 0;
    double millis = 0;
};

// Each worker fills one of its own, and Run adds them up. The three verdict counts together make
// the number of deals solved.
struct Tally {
    std::uint64_t won = 0;
    std::uint64_t lost = 0;
    std::uint64_t unknown = 0;
    std::uint64_t nodes = 0;
    std::vector<Hard> hardest; // by nodes, most first
};

// Kept per worker and again in the total. Nothing is lost by this: a deal among the five hardest
// of all is also among the five hardest of its worker.
constexpr std::size_t kHardestKept = 5;
// Deals a worker takes at a time. Smaller chunks mean more traffic on the shared counter, larger
// ones more idle threads at the end.
constexpr std::uint64_t kChunk = 256;

// Depends on nothing but its arguments, so a deal comes out the same whichever thread takes it.
std::array<int, game::kDeckSize> OrderOf(Deck deck, std::uint64_t number) {
    if (deck == Deck::GameShuffle)
        return game::DealOrder(static_cast<game::DealNumber>(number));
    std::array<int, game::kDeckSize> order{};
    // A sorted deck to start from, suit by suit: k = 15 gives suit 1, rank 2, the three of clubs.
    for (int k = 0; k < game::kDeckSize; ++k)
        order[k] = game::CardCode(k / game::kRanks, k % game::kRanks);
    // A fresh engine for each deal, seeded with its number. The standard leaves the steps of
    // std::shuffle open, so another standard library may give another deck for the same seed.
    std::mt19937_64 engine(number);
    std::shuffle(order.begin(), order.end(), engine);
    return order;
}

// Keeps the list sorted with the most nodes first, so back() is the entry to beat, which Run
// relies on. It holds at most six entries while sorting.
void Keep(std::vector<Hard>& hardest, const Hard& hard) {
    hardest.push_back(hard);
    std::sort(hardest.begin(), hardest.end(),
              [](const Hard& a, const Hard& b) { return a.nodes > b.nodes; });
    if (hardest.size() > kHardestKept)
        hardest.pop_back();
}

// Solves deals 1 to `deals` on the given number of threads. Workers draw chunks from a shared
// counter until it passes the end, so a thread held up by hard deals simply takes fewer chunks.
Tally Run(Deck deck, int columns, std::uint64_t deals, unsigned threads, std::uint64_t budget) {
    Tally total;
    std::mutex lock;
    std::atomic<std::uint64_t> next{1};
    auto work = [&] {
        Tally mine;
        solver::SolveLimits limits;
        limits.maxNodes = budget;
        for (;;) {
            // Each call hands out a separate range: 1–256, then 257–512, and so on. The counter
            // runs past the end, since every worker stops only on a start beyond `deals`.
            const std::uint64_t first = next.fetch_add(kChunk);
            if (first > deals)
                break;
            // The second test cuts the last chunk short: with 1000 deals, the one starting at 769
            // ends at 1000.
            for (std::uint64_t n = first; n < first + kChunk && n <= deals; ++n) {
                const auto order = OrderOf(deck, n);
                // Started after the deck is built, so the time is the solver's alone.
                const auto start = Clock::now();
                const auto result = solver::Solve(order, solver::kWholeDeck, columns, limits);
                const double millis =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                mine.nodes += result.nodes;
                switch (result.verdict) {
                case solver::Verdict::Winnable:
                    ++mine.won;
                    break;
                case solver::Verdict::NotWinnable:
                    ++mine.lost;
                    break;
                case solver::Verdict::Unknown:
                    ++mine.unknown;
                    break;
                }
                // The size is tested first because back() on an empty list is undefined. Most
                // deals fail both tests later on and skip the sort.
                if (mine.hardest.size() < kHardestKept || result.nodes > mine.hardest.back().nodes)
                    Keep(mine.hardest, {n, result.nodes, millis});
            }
        }
        // Taken once per worker, after its last deal, so the threads never wait for each other
        // while solving.
        const std::lock_guard guard(lock);
        total.won += mine.won;
        total.lost += mine.lost;
        total.unknown += mine.unknown;
        total.nodes += mine.nodes;
        for (const Hard& hard : mine.hardest)
            Keep(total.hardest, hard);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    // The workers hold references to the counter, the lock and the total, all local here, so each
    // must end before the return.
    for (auto& thread : pool)
        thread.join();
    return total;
}

// The 95 % Wilson score interval of won out of decided.
std::pair<double, double> Wilson(std::uint64_t won, std::uint64_t decided) {
    // With nothing decided the share could be anything, and the division below would be 0 / 0.
    if (decided == 0)
        return {0, 1};
    const double z = 1.959963984540054;
    const double n = static_cast<double>(decided);
    const double p = static_cast<double>(won) / n;
    // The centre is drawn towards one half, which keeps the interval sensible at the extremes: 0
    // won of 100 gives 0 to about 3.7 %, not a width of zero.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {centre - half, centre + half};
}

} // namespace

int main(int argc, char* argv[]) {
    std::uint64_t deals = 1'000'000;
    // hardware_concurrency may return 0 when the count is not known; one thread is used then.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::uint64_t budget = 50'000'000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--deals") == 0)
            deals = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--budget") == 0)
            budget = std::strtoull(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: odds [--deals N] [--threads T] [--budget NODES]\n");
            return 2;
        }
    }
    // strtoull gives 0 for a value without digits, which is refused here too. The upper bound also
    // keeps each number valid for the cast to DealNumber in OrderOf.
    if (deals < 1 || deals > game::kLastDealNumber || threads < 1) {
        std::fprintf(stderr, "odds: deals must be 1..%u and threads at least 1\n",
                     game::kLastDealNumber);
        return 2;
    }
    std::printf("%llu deals of each kind on %u threads, at most %llu positions a deal\n\n",
                static_cast<unsigned long long>(deals), threads,
                static_cast<unsigned long long>(budget));
    std::printf("%-11s %-13s %9s %9s %19s %8s %9s %7s\n", "game", "deck", "won", "share",
                "95 % interval", "unknown", "positions", "time");
    struct Row {
        const char* game;
        const char* deck;
        Tally tally;
    };
    std::vector<Row> rows;
    for (const game::GameKind kind : {game::GameKind::Tamore, game::GameKind::MonteCarlo}) {
        for (const Deck deck : {Deck::GameShuffle, Deck::Uniform}) {
            const auto start = Clock::now();
            // The game enters only through its column count: both games are solved on the same
            // decks, so their shares compare deal for deal.
            Tally tally = Run(deck, game::ColumnCount(kind), deals, threads, budget);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Deals left unknown count neither way; the share and its interval rest on the decided
            // ones.
            const std::uint64_t decided = tally.won + tally.lost;
            const auto [low, high] = Wilson(tally.won, decided);
            // The game's word is a literal, so it ends in a null.
            const char* gameName = game::GameWord(kind).data();
            const char* deckName = deck == Deck::GameShuffle ? "game shuffle" : "uniform";
            std::printf("%-11s %-13s %9llu %8.3f%% %8.3f–%.3f%% %8llu %9.3g %6.0fs\n", gameName,
                        deckName, static_cast<unsigned long long>(tally.won),
                        100.0 * static_cast<double>(tally.won) / static_cast<double>(decided),
                        100 * low, 100 * high, static_cast<unsigned long long>(tally.unknown),
                        static_cast<double>(tally.nodes), seconds);
            // A run can take long, so each line is pushed out as soon as it is known, even into a
            // pipe.
            std::fflush(stdout);
            // The tally is moved away here, so everything printed from it has to come before.
            rows.push_back({gameName, deckName, std::move(tally)});
        }
    }
    std::printf("\nhardest deals (most positions searched; uniform decks by their seed)\n");
    for (const Row& row : rows)
        for (const Hard& hard : row.tally.hardest)
            std::printf("%-11s %-13s %10llu %12llu positions %9.1f ms\n", row.game, row.deck,
                        static_cast<unsigned long long>(hard.number),
                        static_cast<unsigned long long>(hard.nodes), hard.millis);
    return 0;
}
