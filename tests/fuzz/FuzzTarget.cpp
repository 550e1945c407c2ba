// libFuzzer target: the input's bytes decode into the soak's events (a seed, then clicks,
// commands, keys and waits), which drive a fresh window on the simulated clock with every
// invariant checked after every event and tick. A broken invariant aborts with its name.
#include "tests/soak/Event.h"
#include "tests/soak/Session.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const soak::Script script = soak::Decode(data, size);
    soak::Session session(script.seed);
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
