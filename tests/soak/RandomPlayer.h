// A seeded player that looks at the form and picks what to do next. It switches between
// focused stretches, which play the game (take pairs, deal when none is left) so runs reach
// deep games and wins, and unruly stretches of any event at any moment.
#pragma once

#include "tests/soak/Event.h"
#include "ui/TForm1.h"

#include <random>
#include <vector>

namespace soak {

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed);

    // The next events: usually one; the two clicks of a pair; the letters of a typed word.
    std::vector<Event> Next(const ui::TForm1& form);

private:
    std::vector<Event> Focused(const ui::TForm1& form);
    std::vector<Event> Unruly(const ui::TForm1& form);
    std::vector<Event> TakePair(const ui::TForm1& form, bool tidyFirst);
    std::vector<Event> Type();
    Event Menu();
    Event Timed(Event event);
    int Below(int count);
    bool Chance(int percent);

    std::mt19937 engine_;
    bool focused_ = true;
    int stretchLeft_ = 0;
};

} // namespace soak
