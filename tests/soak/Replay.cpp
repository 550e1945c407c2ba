// Replays in-process and in forked children, and the shrinker.
#include "tests/soak/Replay.h"

#include "tests/soak/RandomPlayer.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soak {

// Stops at the first failure, so events after it are not applied. An empty start leaves the window
// as the session opened it.
std::optional<Failure> Replay(const Script& script) {
    Session session(script.seed, script.scale);
    if (!script.start.empty())
        session.Start(script.start);
    for (const Event& e : script.events)
        if (auto failure = session.Apply(e))
            return failure;
    return std::nullopt;
}

int ReplayInChild(const Script& script) {
    const pid_t child = fork();
    if (child == 0) {
        // The tries of a shrink would repeat the same report hundreds of times.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const auto failure = Replay(script);
        // _exit skips the exit handlers and stream buffers copied from the parent, which exit
        // would run and flush a second time. The codes fit the eight bits an exit status carries.
        _exit(failure ? failure->code : 0);
    }
    int status = 0;
    // The failed fork is tested first, because waitpid given -1 would wait for any child of this
    // process.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return kCrashedCode;
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        // A sanitizer's report exits with a status of its own.
        return code == 0 || (code >= kFirstInvariantCode && code <= kLastFailureCode)
                   ? code
                   : kCrashedCode;
    }
    return kCrashedCode;
}

Script Shrink(const Script& script, const std::function<bool(const Script&)>& fails,
              std::chrono::seconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    auto inTime = [&] { return std::chrono::steady_clock::now() < deadline; };
    Script best = script;
    std::size_t parts = 2;
    while (best.events.size() >= 2 && inTime()) {
        const std::size_t size = best.events.size();
        // Rounded up so that the parts cover every event: 10 events in 4 parts give chunks of 3,
        // 3, 3 and 1.
        const std::size_t chunk = (size + parts - 1) / parts;
        bool shrunk = false;
        // Each part alone, then (with more than two parts) everything but a part.
        for (int pass = 0; pass < 2 && !shrunk && (pass == 0 || parts > 2); ++pass) {
            for (std::size_t begin = 0; begin < size && inTime(); begin += chunk) {
                const auto first = best.events.begin() + static_cast<std::ptrdiff_t>(begin);
                const auto last = best.events.begin() +
                                  static_cast<std::ptrdiff_t>(std::min(size, begin + chunk));
                std::vector<Event> candidate;
                if (pass == 0) {
                    candidate.assign(first, last);
                } else {
                    candidate.assign(best.events.begin(), first);
                    candidate.insert(candidate.end(), last, best.events.end());
                }
                if (fails({script.seed, script.scale, script.start, candidate})) {
                    // Only a candidate that fails replaces best, so a script that failed at the
                    // start still fails at the end. The assignment invalidates the iterators and
                    // the size, hence the break to a new round.
                    best.events = std::move(candidate);
                    // A part kept alone is cut in halves again. After a part is left out, one part
                    // fewer keeps the chunks about the same size.
                    parts = pass == 0 ? 2 : std::max<std::size_t>(parts - 1, 2);
                    shrunk = true;
                    break;
                }
            }
        }
        if (!shrunk) {
            // With as many parts as events, each chunk is a single event, and no finer cut exists.
            if (parts >= size)
                break;
            parts = std::min(size, parts * 2);
        }
    }
    return best;
}

Script Generate(std::uint32_t seed, std::size_t count, int scale) {
    Script script{seed, scale, {}, {}};
    Session session(seed, scale);
    RandomPlayer player(seed);
    while (script.events.size() < count) {
        for (const Event& e : player.Next(session.Form())) {
            // The player chooses from the live form, so each event is applied before the next
            // choice. It is recorded first, and the last one leaves the loop before Apply.
            script.events.push_back(e);
            if (script.events.size() == count)
                break;
            session.Apply(e);
        }
    }
    return script;
}

} // namespace soak
