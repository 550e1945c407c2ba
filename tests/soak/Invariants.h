// What must hold between any two events and after every timer tick: each check names what
// broke, so a soak failure or a fuzzer crash says which rule the program left.
#pragma once

#include "table/Table.h"
#include "ui/TForm1.h"

#include <cstdint>
#include <optional>
#include <string>

namespace soak {

enum class Invariant {
    DealOrder,    // the deal order holds the 52 cards once each
    CardsInPlay,  // the in-play flags count nokori
    EvenCount,    // nokori is even, 0 to 52
    Record,       // the removal record names exactly the cards out of play, a pair of one rank
                  // per four digits
    Marks,        // every mark lies on a cell that holds a card
    Bounds,       // dan, han and the typed characters within their bounds
    FlightFlag,   // timeon is set exactly while Timer1 runs
    OneAnimation, // the flights and the closing-up never run together
    PanelAtRest,  // while the panel shows, no row is dealt and no animation runs
    Screen,       // at rest, the screen is what a full redraw would show
    KeptRevision, // what closing keeps changes only with a new revision of the form's
};
constexpr int kInvariants = 11;

const char* Name(Invariant invariant);

struct Breach {
    Invariant invariant;
    std::string message;
};

class InvariantChecker {
public:
    // The sheet the forms draw from, for the full redraw the screen is compared with.
    explicit InvariantChecker(const platform::Surface& sheet);

    std::optional<std::string> Check(Invariant invariant, const ui::TForm1& form);
    // The first check that fails, in the order above.
    std::optional<Breach> CheckAll(const ui::TForm1& form);

private:
    table::Table redraw_;
    // The kept game as the last check saw it, and the form's revision then.
    struct Kept {
        std::uint64_t revision;
        std::optional<saved::SavedGame> game;
    };
    std::optional<Kept> lastKept_;
};

} // namespace soak
