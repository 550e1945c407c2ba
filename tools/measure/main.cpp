// `make measure`: runs the game and the minimal Qt program in turn on the current X display
// and prints the medians of what each costs, against the targets.
//
// Usage: tamore_measure TAMORE MINIMAL_WINDOW [RUNS [launch]]
// With "launch", each run stops at the first frame: only launch time and memory are taken.
#include "Display.h"
#include "Report.h"
#include "Scenarios.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TAMORE MINIMAL_WINDOW [RUNS [launch]]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string minimal = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    const bool launchOnly = argc > 4 && std::string(argv[4]) == "launch";
    measure::Display display;
    if (!display.Open()) {
        std::fprintf(stderr, "no X display of depth 24 to measure on\n");
        return 2;
    }

    std::vector<measure::GameFigures> gameRuns;
    std::vector<measure::MinimalFigures> minimalRuns;
    int failures = 0;
    for (int run = 1; run <= runs; ++run) {
        // Interleaved, and each program first every other time, so a slow spell of the machine
        // falls on both.
        for (int turn = 0; turn < 2; ++turn) {
            const bool gameTurn = (run + turn) % 2 == 0;
            try {
                if (gameTurn) {
                    gameRuns.push_back(measure::MeasureGame(display, game, launchOnly));
                    std::printf("run %2d  tamore   launch %6.1f ms\n", run,
                                gameRuns.back().launchMs);
                } else {
                    minimalRuns.push_back(measure::MeasureMinimal(display, minimal, launchOnly));
                    std::printf("run %2d  minimal  launch %6.1f ms\n", run,
                                minimalRuns.back().launchMs);
                }
            } catch (const std::exception& problem) {
                ++failures;
                std::printf("run %2d  %s failed: %s\n", run, gameTurn ? "tamore" : "minimal",
                            problem.what());
            }
            std::fflush(stdout);
            // The last program's teardown, and the server's, stay out of the next launch.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
    if (gameRuns.empty() || minimalRuns.empty()) {
        std::printf("no figures: every run of one program failed\n");
        return 1;
    }
    measure::PrintReport(gameRuns, minimalRuns, launchOnly);
    return failures == 0 ? 0 : 1;
}
