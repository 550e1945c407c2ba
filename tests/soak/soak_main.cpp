// The soak run: seeded random players drive the window on the simulated clock and every
// invariant is checked after every event and tick. Each seed runs in a child process, so a
// crash is reported like a broken invariant: with its seed and event count, shrunk to a short
// script and written to a file that one command replays.
//
//   tamore_soak [--start-seed S] [--seeds N] [--events N] [--seconds N] [--scale 1|2]
//               [--out DIR]
//   tamore_soak --replay FILE [--shrink]         a text script, or a fuzzer's input bytes
//   tamore_soak --start-seed S --events N [--scale 2] --shrink   shrink a seed's first events
//   tamore_soak --write-corpus DIR [--start-seed S] [--seeds N] [--events N]
#include "saved/SavedGame.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/Replay.h"
#include "tests/soak/Session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::uint32_t startSeed = 1;
    long long seeds = 1;
    std::size_t events = 5000;
    double seconds = 0; // 0: run the given seeds; else seeds on and on until time is up
    int scale = 1;
    std::string out = ".";
    std::string replay;
    std::string corpus;
    bool shrink = false;
};

const char* program = "tamore_soak";
Options options;

int Usage() {
    std::fprintf(stderr,
                 "usage: %s [--start-seed S] [--seeds N] [--events N] [--seconds N] [--scale 1|2]\n"
                 "          [--out DIR]\n"
                 "       %s --replay FILE [--shrink]\n"
                 "       %s --start-seed S --events N --shrink [--out DIR]\n"
                 "       %s --write-corpus DIR [--start-seed S] [--seeds N] [--events N]\n",
                 program, program, program, program);
    return 2;
}

bool Parse(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--shrink") {
            options.shrink = true;
            continue;
        }
        if (!(v = value()))
            return false;
        if (arg == "--start-seed")
            options.startSeed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        else if (arg == "--seeds")
            options.seeds = std::atoll(v);
        else if (arg == "--events")
            options.events = static_cast<std::size_t>(std::atoll(v));
        else if (arg == "--seconds")
            options.seconds = std::atof(v);
        else if (arg == "--scale")
            options.scale = std::atoi(v) == 2 ? 2 : 1;
        else if (arg == "--out")
            options.out = v;
        else if (arg == "--replay")
            options.replay = v;
        else if (arg == "--write-corpus")
            options.corpus = v;
        else
            return false;
    }
    return true;
}

std::string Describe(const soak::Failure& f) {
    return "event " + std::to_string(f.event) + ", " + f.moment + ": " + f.what + ": " + f.message;
}

std::string OutcomeName(int outcome) {
    if (outcome == soak::kCrashedCode)
        return "a crash";
    if (outcome == soak::kNeverIdleCode)
        return "timers that never stop";
    if (outcome == soak::kReopenCode)
        return "a kept game that did not come back";
    return std::string("the check \"") +
           soak::Name(static_cast<soak::Invariant>(outcome - soak::kFirstInvariantCode)) + "\"";
}

// Shrinks a failing script, writes it beside the others and says how to replay it.
void ShrinkAndWrite(const soak::Script& script, int outcome, const std::string& what) {
    std::printf("shrinking %zu events (a replay in a child process each)...\n",
                script.events.size());
    std::fflush(stdout);
    const soak::Script shrunk = soak::Shrink(script, [outcome](const soak::Script& candidate) {
        return soak::ReplayInChild(candidate) == outcome;
    });
    const std::string path =
        options.out + "/soak-failure-seed-" + std::to_string(script.seed) + ".txt";
    std::ofstream file(path);
    file << "# " << what << "\n# shrunk from " << script.events.size() << " to "
         << shrunk.events.size() << " events; it fails with " << OutcomeName(outcome) << "\n"
         << soak::ToText(shrunk);
    std::printf("wrote %zu events to %s\nreplay: %s --replay %s\n", shrunk.events.size(),
                path.c_str(), program, path.c_str());
}

std::optional<soak::Script> Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    if (auto script = soak::ParseText(bytes))
        return script;
    // Not a text script: a fuzzer's input.
    return soak::Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

int RunReplay() {
    const auto script = Load(options.replay);
    if (!script) {
        std::fprintf(stderr, "%s: cannot read %s\n", program, options.replay.c_str());
        return 2;
    }
    std::printf("replaying %zu events of seed %u\n", script->events.size(), script->seed);
    if (options.shrink) {
        const int outcome = soak::ReplayInChild(*script);
        if (outcome == 0) {
            std::printf("passed: nothing to shrink\n");
            return 0;
        }
        ShrinkAndWrite(*script, outcome, "shrunk from " + options.replay);
        return 1;
    }
    soak::Session session(script->seed, script->scale);
    for (const soak::Event& e : script->events) {
        if (const auto failure = session.Apply(e)) {
            std::printf("FAILED: %s\n", Describe(*failure).c_str());
            return 1;
        }
    }
    std::printf("passed\n");
    return 0;
}

int RegenerateAndShrink() {
    const soak::Script script = soak::Generate(options.startSeed, options.events, options.scale);
    const int outcome = soak::ReplayInChild(script);
    if (outcome == 0) {
        std::printf("seed %u's first %zu events pass\n", options.startSeed, options.events);
        return 0;
    }
    ShrinkAndWrite(script, outcome,
                   "seed " + std::to_string(options.startSeed) + ", " +
                       std::to_string(options.events) + " events: " + OutcomeName(outcome));
    return 1;
}

// Positions from each seed's player at moments along its run, each with the player's next 48
// events from there: the fuzzer's inputs start deep in games.
int WriteCorpus() {
    constexpr std::size_t kRunEvents = 48;
    int written = 0;
    for (long long i = 0; i < options.seeds; ++i) {
        const auto seed = static_cast<std::uint32_t>(options.startSeed + i);
        soak::Session session(seed);
        soak::RandomPlayer player(seed);
        for (std::size_t event = 0; event < options.events;) {
            for (const soak::Event& e : player.Next(session.Form()))
                session.Apply(e);
            ++event;
            if (event % 50 != 0 || !session.Form().GameInProgress())
                continue;
            soak::Script script;
            script.seed = seed;
            script.start = saved::EncodeSavedGame(session.Form().Save());
            soak::Session from(seed);
            from.Start(script.start);
            soak::RandomPlayer next(seed * 7919u + static_cast<std::uint32_t>(event));
            while (script.events.size() < kRunEvents)
                for (const soak::Event& e : next.Next(from.Form())) {
                    script.events.push_back(e);
                    from.Apply(e);
                }
            const auto bytes = soak::Encode(script);
            std::ofstream(options.corpus + "/position-" + std::to_string(seed) + "-" +
                              std::to_string(event),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            ++written;
        }
    }
    std::printf("wrote %d positions with %zu events each to %s\n", written, kRunEvents,
                options.corpus.c_str());
    return 0;
}

void PrintTally(const char* label, long long seeds, const soak::Tally& t, double seconds) {
    std::printf("%s: %lld seeds from %u, %lld events in %.1f s (%.0f events/s), %lld ticks; "
                "games: %lld won, %lld stuck, %lld abandoned; %lld kept over a close\n",
                label, seeds, options.startSeed, t.events, seconds,
                seconds > 0 ? static_cast<double>(t.events) / seconds : 0.0, t.ticks, t.won,
                t.stuck, t.abandoned, t.reopened);
    // Which menu commands came in each situation: every one should, in a long enough run.
    std::printf("  menu commands seen during");
    for (int i = 0; i < soak::kSituations; ++i) {
        int seen = 0;
        for (long long count : t.commands[static_cast<std::size_t>(i)])
            seen += count > 0 ? 1 : 0;
        std::printf("%s %s %d/%d", i == 0 ? "" : ",",
                    soak::SituationName(static_cast<soak::Situation>(i)), seen, soak::kCommands);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// What a seed's child leaves for the parent, in memory they share: so far as it got, also
// when it died.
struct SeedReport {
    soak::Tally tally;
    std::size_t events = 0;
};

// Plays one seed until its events are done or time is up; the exit status of its child.
int PlaySeed(std::uint32_t seed, SeedReport& report, const std::function<bool()>& timeUp) {
    soak::Session session(seed, options.scale);
    soak::RandomPlayer player(seed);
    int status = 0;
    while (status == 0 && report.events < options.events && !timeUp()) {
        for (const soak::Event& e : player.Next(session.Form())) {
            if (report.events == options.events)
                break;
            ++report.events;
            if (const auto failure = session.Apply(e)) {
                std::printf("FAILED: seed %u, %s\n", seed, Describe(*failure).c_str());
                status = failure->code;
                break;
            }
        }
        report.tally = session.tally();
    }
    report.tally = session.tally();
    std::fflush(stdout);
    return status;
}

int Soak() {
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const bool timed = options.seconds > 0;
    const std::function<bool()> timeUp = [&] { return timed && elapsed() >= options.seconds; };
    auto* report = static_cast<SeedReport*>(mmap(
        nullptr, sizeof(SeedReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (report == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    soak::Tally total;
    long long seedsRun = 0;
    double lastReport = 0;
    for (long long i = 0; (timed || i < options.seeds) && !timeUp(); ++i) {
        const auto seed = static_cast<std::uint32_t>(options.startSeed + i);
        *report = SeedReport{};
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0)
            _exit(PlaySeed(seed, *report, timeUp));
        int status = 0;
        const bool waited = child > 0 && waitpid(child, &status, 0) == child;
        ++seedsRun;
        total.Add(report->tally);
        const int code = !waited || !WIFEXITED(status) ? soak::kCrashedCode
                         : WEXITSTATUS(status) >= soak::kFirstInvariantCode &&
                                 WEXITSTATUS(status) <= soak::kLastFailureCode
                             ? WEXITSTATUS(status)
                         : WEXITSTATUS(status) == 0 ? 0
                                                    : soak::kCrashedCode;
        if (code != 0) {
            PrintTally("soak", seedsRun, total, elapsed());
            const std::string what = "seed " + std::to_string(seed) + ", event " +
                                     std::to_string(report->events) + ": " + OutcomeName(code);
            std::printf("the run stopped: %s\n", what.c_str());
            // The player's first events again, the last one made but not applied.
            ShrinkAndWrite(soak::Generate(seed, report->events, options.scale), code, what);
            return 1;
        }
        if (timed && elapsed() - lastReport >= 60) {
            lastReport = elapsed();
            PrintTally("so far", seedsRun, total, lastReport);
        }
    }
    PrintTally("soak", seedsRun, total, elapsed());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    program = argv[0];
    if (!Parse(argc, argv))
        return Usage();
    if (!options.replay.empty())
        return RunReplay();
    if (!options.corpus.empty())
        return WriteCorpus();
    if (options.shrink)
        return RegenerateAndShrink();
    return Soak();
}
