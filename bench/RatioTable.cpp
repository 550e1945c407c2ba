// Runs every benchmark and ends with a table: each figure, its ratio to the memcpy floor of its
// scale measured in the same run, the target ratio where there is one, and for scales 2 and 4
// the ratio to the same benchmark at scale 1.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kFloor = "MemcpyFloor";
// The scale a benchmark's name gives, 1 when it gives none.
int ScaleIn(const std::string& name) {
    for (const int scale : {2, 4})
        if (name.find("scale:" + std::to_string(scale)) != std::string::npos)
            return scale;
    return 1;
}

// The name at scale 1 of a benchmark at a larger scale; empty for any other.
std::string AtScale1(const std::string& name) {
    const int scale = ScaleIn(name);
    if (scale == 1)
        return {};
    const std::string mark = "scale:" + std::to_string(scale);
    const auto at = name.find(mark);
    return name.substr(0, at) + "scale:1" + name.substr(at + mark.size());
}

// Targets as ratios to the floor, by benchmark family.
const std::map<std::string, double> kTargets{{"FullRedraw", 4.0}, {"FlightFrame", 2.0}};

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

// Keeps the console's report and gathers one figure a benchmark: the median of the
// repetitions when there are several, the single run otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                skipped_[run.run_name.str()] = run.error_message;
                continue;
            }
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // The coefficient of variation comes as a bare fraction, not as a time.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "cv")
                spread_[name] = run.real_accumulated_time * 100.0;
            if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name))) {
                if (!figures_.contains(name))
                    order_.push_back(name);
                figures_[name] = Nanoseconds(run);
                if (median)
                    medians_[name] = true;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<int, double> floors;
        for (const int scale : {1, 2, 4}) {
            const auto found =
                figures_.find(std::string(kFloor) + "/scale:" + std::to_string(scale));
            if (found == figures_.end()) {
                std::printf("\nno floor measured: run %s too\n", kFloor);
                return;
            }
            floors[scale] = found->second;
        }
        std::printf("\n%-32s %12s %7s %10s %8s %8s\n", "benchmark", "median", "cv", "x floor",
                    "target", "x 1x");
        for (const std::string& name : order_) {
            const double ns = figures_[name];
            const std::string scale1 = AtScale1(name);
            const double floor = floors[ScaleIn(name)];
            const double ratio = ns / floor;
            const auto same = figures_.find(scale1);
            const std::string vs1 =
                same == figures_.end() ? "" : Format(ns / same->second, "%.2fx");
            std::string target = "";
            const auto found = kTargets.find(name.substr(0, name.find('/')));
            if (found != kTargets.end())
                target = (ratio <= found->second ? "<= " : "OVER ") + Format(found->second, "%g");
            const auto spread = spread_.find(name);
            const std::string cv = spread == spread_.end() ? "" : Format(spread->second, "%.1f%%");
            std::printf("%-32s %9.2f us %7s %9.2fx %8s %8s\n", name.c_str(), ns / 1000.0,
                        cv.c_str(), ratio, target.c_str(), vs1.c_str());
        }
        for (const auto& [name, why] : skipped_)
            std::printf("skipped %s: %s\n", name.c_str(), why.c_str());
    }

private:
    static std::string Format(double value, const char* format) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

    std::vector<std::string> order_;
    std::map<std::string, double> figures_;
    std::map<std::string, bool> medians_;
    std::map<std::string, double> spread_;
    std::map<std::string, std::string> skipped_;
};

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
