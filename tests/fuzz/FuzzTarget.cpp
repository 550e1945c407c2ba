// libFuzzer target: each input is a saved game and a short run of the soak's events (clicks,
// commands, keys and waits) from there, so every input starts deep in a game instead of
// playing one from its deal. The window is checked against every invariant after every event
// and tick; a broken invariant aborts with its name. Inputs without a readable start are
// passed over.
#include "tests/soak/Event.h"
#include "tests/soak/Session.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Enough to reach through a deal, a closing-up and its refill from any position.
constexpr std::size_t kMaxEvents = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    soak::Script script = soak::Decode(data, size);
    if (script.events.size() > kMaxEvents)
        script.events.resize(kMaxEvents);
    soak::Session session(script.seed);
    if (script.start.empty() || !session.Start(script.start))
        return 0;
    for (const soak::Event& e : script.events) {
        if (const auto failure = session.Apply(e)) {
            std::fprintf(stderr,
                         "\nBROKEN INVARIANT: %s: %s\n  seed %u, event %zu of %zu (%s), %s\n"
                         "  replay and shrink: tamore_soak --replay <this input> --shrink\n",
                         failure->what.c_str(), failure->message.c_str(), script.seed,
                         failure->event, script.events.size(), soak::ToText(e).c_str(),
                         failure->moment.c_str());
            std::abort();
        }
    }
    return 0;
}
