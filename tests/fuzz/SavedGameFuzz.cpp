// libFuzzer target on the saved game's reader: any bytes are read without a crash, a hang or
// a sanitizer's report; a file it accepts writes back to the same text (without its redo lines
// when it dropped them), and the position it gives passes every invariant of the soak once put
// on a window's table.
#include "saved/SavedGame.h"
#include "tests/soak/Invariants.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimulatedClock.h"
#include "tests/support/SyntheticSheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// The text without the lines of the redo field: what a file whose redo did not hold is read as.
std::string WithoutRedoLines(std::string_view text) {
    std::string rest;
    std::size_t start = 0;
    for (bool first = true; start < text.size(); first = false) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string_view line = text.substr(start, end - start);
        if (first || !(line.substr(0, line.find_first_of(" \n")) == "redo"))
            rest += line;
        start = end;
    }
    return rest;
}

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
    const std::string written = saved::EncodeSavedGame(*saved);
    if (written != text && !(saved->redo.empty() && written == WithoutRedoLines(text)))
        Broken("an accepted file does not write back to itself", std::string(text));
    static Window window;
    window.form.RestoreGame(*saved);
    if (const auto breach = window.checker.CheckAll(window.form))
        Broken(soak::Name(breach->invariant), breach->message + "\n" + std::string(text));
    return 0;
}
