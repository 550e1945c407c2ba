// Medians, min–max spreads, ratios to the minimal program and to the nominal durations.
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace measure {

namespace {

// The three figures printed for one quantity over the runs; ratios are taken between medians, so
// one slow run shows in max without moving the ratio much.
struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

// Picks one figure out of each run and sorts the copies, leaving `runs` in order. `runs` must not
// be empty, since the median of none would index outside the vector; MeasureScale and main check
// that before they print. Callers name the type, as in Of<G>, because a lambda converts to
// std::function only when Figures need not be deduced from it.
template <typename Figures>
Spread Of(const std::vector<Figures>& runs, const std::function<double(const Figures&)>& figure) {
    std::vector<double> values;
    for (const Figures& run : runs)
        values.push_back(figure(run));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An odd count takes the middle value, values[1] of 3; an even one averages the two in the
    // middle, values[4] and values[5] of 10.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// `format` must take exactly one double and is applied to all three values. Each part holds at
// most 31 characters, so the joined text needs at most 97 and a terminator, which fits in 112.
std::string Text(const Spread& s, const char* format) {
    char median[32], min[32], max[32], text[112];
    std::snprintf(median, sizeof median, format, s.median);
    std::snprintf(min, sizeof min, format, s.min);
    std::snprintf(max, sizeof max, format, s.max);
    std::snprintf(text, sizeof text, "%s (%s-%s)", median, min, max);
    return text;
}

// The widths are minimums: a longer cell is not cut but pushes the rest of its row to the right.
void Row(const char* what, const std::string& game, const std::string& minimal,
         const std::string& against, const std::string& verdict) {
    std::printf("%-38s %-22s %-20s %-18s %s\n", what, game.c_str(), minimal.c_str(),
                against.c_str(), verdict.c_str());
}

std::string Format(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Only words for the table: main's exit status counts failed runs, not missed targets.
std::string Verdict(bool met) {
    return met ? "met" : "MISSED";
}

// Launch and peak memory, each against the minimal program at the same scale.
constexpr double kStartTarget = 1.15;
// Resident memory after play, against the minimal program's at rest.
constexpr double kAfterPlayTarget = 1.3;
// Replaces kAfterPlayTarget from scale 4 up, and only for the row measured with a game on the
// table.
constexpr double kLargeAtRestTarget = 1.5;

} // namespace

void PrintReport(const std::vector<GameFigures>& game, const std::vector<MinimalFigures>& minimal,
                 bool launchOnly, int scale) {
    using G = GameFigures;
    using M = MinimalFigures;
    // The counts are of runs that succeeded, so the two can differ.
    std::printf("\nscale %d: medians (min-max) of %zu runs of the game and %zu of the minimal Qt "
                "program\n",
                scale, game.size(), minimal.size());
    Row("", "tamore", "minimal Qt", "against", "target");

    // A figure of the game's against the minimal program's, and the ratio's target.
    const auto against = [](const char* what, const Spread& tamore, const Spread& minimalQt,
                            const char* format, double target) {
        // The verdict uses the unrounded ratio: 1.154 prints as 1.15x and still misses a target of
        // 1.15.
        const double ratio = tamore.median / minimalQt.median;
        Row(what, Text(tamore, format), Text(minimalQt, format), Format("%.2fx minimal", ratio),
            Verdict(ratio <= target) + Format(" (<= %.2fx)", target));
    };
    against("launch to first frame, ms", Of<G>(game, [](const G& r) { return r.launchMs; }),
            Of<M>(minimal, [](const M& r) { return r.launchMs; }), "%.0f", kStartTarget);
    against("peak resident memory to it, MiB", Of<G>(game, [](const G& r) { return r.peakMiB; }),
            Of<M>(minimal, [](const M& r) { return r.peakMiB; }), "%.1f", kStartTarget);
    // A launch-only run leaves the figures below at their zero defaults, so the ratios would
    // divide zero by zero.
    if (launchOnly)
        return;
    Row("peak memory after deal and click, MiB",
        Text(Of<G>(game, [](const G& r) { return r.peakAfterPlayMiB; }), "%.1f"), "", "", "");
    // The minimal program is never played with, so its one figure at rest is the divisor for both
    // rows that follow.
    const Spread atRest = Of<M>(minimal, [](const M& r) { return r.atRestMiB; });
    // At 400 % the table's own pictures are sixteen times as large as at 100 %.
    against("memory at rest after a deal and a pair, MiB",
            Of<G>(game, [](const G& r) { return r.atRestWithGameMiB; }), atRest, "%.1f",
            scale >= 4 ? kLargeAtRestTarget : kAfterPlayTarget);
    against("memory after a pair, a row and a lost game, MiB",
            Of<G>(game, [](const G& r) { return r.afterPlayMiB; }), atRest, "%.1f",
            kAfterPlayTarget);

    const auto rest = [&](const char* what, const std::function<Rest(const G&)>& of) {
        const Spread cpu = Of<G>(game, [&](const G& r) { return of(r).cpuPercent; });
        const Spread wakeUps = Of<G>(game, [&](const G& r) { return of(r).wakeUps; });
        const Spread cpuMinimal = Of<M>(minimal, [](const M& r) { return r.atRest.cpuPercent; });
        const Spread wakeUpsMinimal = Of<M>(minimal, [](const M& r) { return r.atRest.wakeUps; });
        // Judged by the worst run, not the median: each must stay under 0.005 %, which is 0.5 ms
        // of CPU time in the 10 s and prints as 0.00.
        Row((std::string(what) + ", CPU %").c_str(), Text(cpu, "%.2f"), Text(cpuMinimal, "%.2f"),
            "", Verdict(cpu.max < 0.005) + " (0.0 %)");
        // One context switch in a single run is enough to miss this.
        Row((std::string(what) + ", wake-ups").c_str(), Text(wakeUps, "%.0f"),
            Text(wakeUpsMinimal, "%.0f"), "", Verdict(wakeUps.max == 0) + " (none)");
    };
    rest("10 s at rest on the panel", [](const G& r) { return r.onPanel; });
    rest("10 s at rest after the deal", [](const G& r) { return r.afterDeal; });

    const auto animation = [&](const char* what, double nominal,
                               const std::function<Animation(const G&)>& of) {
        const Spread real = Of<G>(game, [&](const G& r) { return of(r).realMs; });
        const Spread cpu = Of<G>(game, [&](const G& r) { return of(r).cpuPercent; });
        // Signed, so the row shows whether the animation ran long or short, and both count against
        // the 2 %: 3030 ms against 3000 gives +1.0 % and is met, 700 against 680 gives +2.9 % and
        // is missed.
        const double off = (real.median - nominal) / nominal * 100.0;
        Row((std::string(what) + ", real ms").c_str(), Text(real, "%.0f"), "",
            Format("%+.1f %% of ", off) + Format("%.0f ms", nominal),
            Verdict(std::abs(off) <= 2.0) + " (within 2 %)");
        Row((std::string(what) + ", CPU %").c_str(), Text(cpu, "%.1f"), "", "",
            Verdict(cpu.median < 5.0) + " (< 5 %)");
    };
    animation("opening deal", kOpeningDealMs, [](const G& r) { return r.openingDeal; });
    animation("one deal flight", kDealFlightMs, [](const G& r) { return r.dealFlight; });
    // Has no nominal duration or target here, so it goes straight to Row with those cells empty.
    Row("a pair's closing-up and refill, CPU %",
        Text(Of<G>(game, [](const G& r) { return r.pair.cpuPercent; }), "%.1f"), "", "", "");

    Row("click to inverted card, ms",
        Text(Of<G>(game, [](const G& r) { return r.clickToInvertedMs; }), "%.1f"), "", "", "");
}

// Needs runs that went past the first frame, at least one in each vector, since the animations'
// CPU is measured only after it.
void PrintLargeAgainstActual(const std::vector<GameFigures>& actual,
                             const std::vector<GameFigures>& large) {
    constexpr double kLargeCpuTarget = 2.5;
    using G = GameFigures;
    std::printf("\nCPU at 400 %% (scale 4) against 100 %% (scale 1), medians\n");
    const auto compare = [&](const char* what, const std::function<Animation(const G&)>& of) {
        const double at1 = Of<G>(actual, [&](const G& r) { return of(r).cpuPercent; }).median;
        const double at4 = Of<G>(large, [&](const G& r) { return of(r).cpuPercent; }).median;
        const double ratio = at1 > 0 ? at4 / at1 : 0;
        // The columns change meaning here: scale 4 stands where the game's figure was, scale 1
        // where the minimal program's was.
        Row(what, Format("%.1f %%", at4), Format("%.1f %%", at1), Format("%.2fx", ratio),
            Verdict(ratio <= kLargeCpuTarget) + Format(" (<= %.1fx)", kLargeCpuTarget));
    };
    compare("opening deal", [](const G& r) { return r.openingDeal; });
    compare("one deal flight", [](const G& r) { return r.dealFlight; });
    compare("a pair's closing-up and refill", [](const G& r) { return r.pair; });
}

} // namespace measure
