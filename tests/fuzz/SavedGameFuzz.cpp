// libFuzzer target on the saved game's reader: any bytes are read without a crash, a hang or
// a sanitizer's report; a file it accepts writes back to the same text, and the position it
// gives passes every invariant of the soak once put on a window's table.
#include "saved/SavedGame.h"
#include "tests/soak/Invariants.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimulatedClock.h"
#include "tests/support/SyntheticSheet.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

struct Window {
    test_support::SimulatedClock clock;
    test_support::ScriptedDialogs dialogs;
    game::SeededDeals deals{+[]() -> std::uint64_t { return 1; }};
    platform::Surface sheet = test_support::SyntheticSheet(1);
    soak::InvariantChecker checker{sheet};
    ui::TForm1 form{clock, dialogs, deals};
    Window() {
        form.table.UseCardSheet(sheet);
        form.FormCreate();
    }
};

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\nBROKEN: %s\n%s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = saved::DecodeSavedGame(text);
    const auto* saved = std::get_if<saved::SavedGame>(&decoded);
    if (!saved)
        return 0;
    if (saved::EncodeSavedGame(*saved) != text)
        Broken("an accepted file does not write back to itself", std::string(text));
    static Window window;
    window.form.RestoreGame(*saved);
    if (const auto breach = window.checker.CheckAll(window.form))
        Broken(soak::Name(breach->invariant), breach->message + "\n" + std::string(text));
    return 0;
}
