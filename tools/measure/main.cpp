// `make measure`: runs the game and the minimal Qt program in turn on the current X display
// and prints the medians of what each costs, against the targets, at each scale.
//
// Usage: tamore_measure TAMORE MINIMAL_WINDOW [RUNS [launch|all [SCALES]]]
// With "launch", each run stops at the first frame: only launch time and memory are taken.
// SCALES is any of 1, 2 and 4, joined by commas (1,2,4 is the default): Qt's scale factor, the
// same for both programs. At scale 2 the display must hold a window of 1232 × 1116, at scale 4
// one of 2464 × 2232.
#include "Display.h"
#include "Report.h"
#include "Scenarios.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// RUNS of each program at one scale, interleaved; prints the table. Returns the failed runs.
int MeasureScale(measure::Display& display, const std::string& game, const std::string& minimal,
                 int runs, int scale, bool launchOnly,
                 std::vector<measure::GameFigures>& gameRuns) {
    std::vector<measure::MinimalFigures> minimalRuns;
    int failures = 0;
    for (int run = 1; run <= runs; ++run) {
        // Interleaved, and each program first every other time, so a slow spell of the machine
        // falls on both.
        for (int turn = 0; turn < 2; ++turn) {
            const bool gameTurn = (run + turn) % 2 == 0;
            try {
                if (gameTurn) {
                    gameRuns.push_back(measure::MeasureGame(display, game, scale, launchOnly));
                    std::printf("run %2d  tamore   launch %6.1f ms\n", run,
                                gameRuns.back().launchMs);
                } else {
                    minimalRuns.push_back(
                        measure::MeasureMinimal(display, minimal, scale, launchOnly));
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
        return failures + 1;
    }
    measure::PrintReport(gameRuns, minimalRuns, launchOnly, scale);
    return failures;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TAMORE MINIMAL_WINDOW [RUNS [launch|all [SCALES]]]\n",
                     argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string minimal = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    const bool launchOnly = argc > 4 && std::string(argv[4]) == "launch";
    const std::string scales = argc > 5 ? argv[5] : "1,2,4";
    measure::Display display;
    if (!display.Open()) {
        std::fprintf(stderr, "no X display of depth 24 to measure on\n");
        return 2;
    }

    int failures = 0;
    std::map<int, std::vector<measure::GameFigures>> byScale;
    // Scale 4 is the table at 400 % (2400 × 2000), as full screen on a 4K screen.
    for (const int scale : {1, 2, 4}) {
        if (scales.find(std::to_string(scale)) == std::string::npos)
            continue;
        std::printf("\nscale %d (QT_SCALE_FACTOR=%d)\n", scale, scale);
        failures += MeasureScale(display, game, minimal, runs, scale, launchOnly, byScale[scale]);
    }
    if (!launchOnly && !byScale[1].empty() && !byScale[4].empty())
        measure::PrintLargeAgainstActual(byScale[1], byScale[4]);
    return failures == 0 ? 0 : 1;
}
