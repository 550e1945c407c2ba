// libFuzzer target on what the store reads back: the kept game's text and a recorded game's row.
// Any bytes are read without a crash, a hang or a sanitizer's report; a text it accepts writes
// back to the same text (without its redo lines when it dropped them), and the position it gives
// passes every invariant of the soak once put on a window's table; a row it accepts is the row
// its game would be written as.
#include "saved/SavedGame.h"
#include "store/Rows.h"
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

// The same bytes as a row of the record: the first nine give the integer columns (the deal from
// four, each other from one, signed, so that values out of range come too), the rest the time
// and the game's word, split at the first NUL.
void CheckRow(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kColumnBytes = 9;
    if (size < kColumnBytes)
        return;
    store::GameRow row;
    row.deal = static_cast<std::int64_t>(data[0] | data[1] << 8 | data[2] << 16) |
               static_cast<std::int64_t>(data[3]) << 24;
    std::int64_t* small[] = {&row.pairs, &row.won, &row.couldWin, &row.demo, &row.winnableOnly};
    for (std::size_t i = 0; i < std::size(small); ++i)
        *small[i] = static_cast<std::int8_t>(data[4 + i]);
    const std::string_view rest(reinterpret_cast<const char*>(data + kColumnBytes),
                                size - kColumnBytes);
    const std::size_t split = std::min(rest.find('\0'), rest.size());
    row.ended = rest.substr(0, split);
    row.game = rest.substr(std::min(split + 1, rest.size()));
    const auto finished = store::GameOfRow(row);
    if (!finished)
        return;
    const store::GameRow back{finished->when, std::string(game::GameWord(finished->game)),
                              finished->deal, finished->pairs,
                              finished->won,  static_cast<std::int64_t>(finished->couldWin),
                              finished->demo, finished->winnableOnly};
    if (back.ended != row.ended || back.game != row.game || back.deal != row.deal ||
        back.pairs != row.pairs || back.won != row.won || back.couldWin != row.couldWin ||
        back.demo != row.demo || back.winnableOnly != row.winnableOnly)
        Broken("an accepted row is not the row its game is written as", row.ended);
    record::RecordFigures figures;
    record::AddToRecordFigures(figures, *finished);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRow(data, size);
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
