// The player's choices and their weights.
#include "tests/soak/RandomPlayer.h"

#include <string_view>

namespace soak {

namespace {

// The answer, open time and wait stay at their defaults here; Next fills them in through Timed.
Event Make(Kind kind, int a = 0, int b = 0) {
    Event e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    return e;
}

bool AnyMark(const game::GameState& s) {
    for (const auto& column : s.trm)
        for (game::Flag flag : column)
            if (flag == game::kMarked)
                return true;
    return false;
}

} // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed) : engine_(seed) {}

// The range is 0 to count - 1, so count must be at least 1: zero would ask the distribution for
// the range 0 to -1, which is undefined. Unruly tests for an empty table before it passes the card
// count.
int RandomPlayer::Below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(engine_);
}

bool RandomPlayer::Chance(int percent) {
    return Below(100) < percent;
}

Event RandomPlayer::Timed(Event e) {
    e.yes = Chance(50);
    e.openMs = Chance(60) ? 0 : OpenOfByte(static_cast<std::uint8_t>(Below(256)));
    // Mostly short waits, so that events land inside flights (20 ms a frame) and
    // closing-ups (100 ms a cell); sometimes long enough for a whole animation.
    const int roll = Below(100);
    // Rolls 0 to 44 give bytes 0 to 19, rolls 45 to 74 give 20 to 99, and rolls 75 to 99 give 100
    // to 255.
    const int byte = roll < 45 ? Below(20) : roll < 75 ? 20 + Below(80) : 100 + Below(156);
    e.waitMs = WaitOfByte(static_cast<std::uint8_t>(byte));
    return e;
}

std::vector<Event> RandomPlayer::Next(const ui::TForm1& form) {
    if (stretchLeft_-- <= 0) {
        // About half the events come from each kind of stretch.
        focused_ = Chance(50);
        // The count is of calls, not events, and the call that sets it is not counted down: a
        // value of 20 makes a stretch of 21 calls, and 149 one of 150.
        stretchLeft_ = 20 + Below(130);
    }
    std::vector<Event> events = focused_ ? Focused(form) : Unruly(form);
    // Each event gets its own wait, so time can pass between the two clicks of a pair.
    for (Event& e : events)
        e = Timed(e);
    return events;
}

std::vector<Event> RandomPlayer::TakePair(const ui::TForm1& form, bool tidyFirst) {
    // FindHint runs on a copy, because the form is only lent as const and must not change by being
    // looked at.
    game::GameState probe = form.state;
    const auto find = probe.FindHint();
    if (!find)
        return {};
    std::vector<Event> events;
    // A click beside the table drops an earlier mark, so the pair is what gets judged.
    if (tidyFirst && (form.state.han != 0 || AnyMark(form.state)))
        events.push_back(Make(Kind::Click, 10, 480));
    const int columns = probe.ColumnCount();
    // The cell goes out as one number that Session::Dispatch splits again with the same column
    // count: with 9 columns, row 2 and column 3 give 21, and 21 / 9 = 2, 21 % 9 = 3.
    for (const game::Cell& cell : {find->first, find->second})
        events.push_back(Make(Kind::ClickCell, cell.row * columns + cell.column, Below(256)));
    return events;
}

// The first case that applies wins, so the order is the strategy: answer the panel, let a flight
// land, take a pair, deal, undo, and only then begin again.
std::vector<Event> RandomPlayer::Focused(const ui::TForm1& form) {
    const game::GameState& s = form.state;
    if (form.Panel1.Visible)
        return {Make(Kind::Button, 1 + Below(2))};
    // Presses are ignored during a flight; mostly let it land, sometimes act anyway.
    if (form.table.timeon && Chance(70))
        return {Make(Kind::RunUntilIdle)};
    // One time in ten a pair that was found is passed over, so deals and undos also happen while
    // pairs are left on the table.
    if (auto pair = TakePair(form, true); !pair.empty() && Chance(90))
        return pair;
    if (!s.StockEmpty())
        return {Chance(70) ? Make(Kind::ClickStock, Below(256), Below(256))
                           : Make(Kind::Menu, static_cast<int>(Command::N7))};
    // The record holds four digits for each pair taken, so a size of 4 means there is at least one
    // pair to put back.
    if (s.nokori > 0 && s.kiroku.size() >= 4 && Chance(30))
        return {Make(Kind::Menu, static_cast<int>(Command::N4))};
    return {Make(Kind::Menu, static_cast<int>(Chance(80) ? Command::N2 : Command::N3))};
}

Event RandomPlayer::Menu() {
    // Deal, hint and undo often; the commands that end a game now and then.
    const int roll = Below(100);
    const Command command = roll < 30   ? Command::N7
                            : roll < 60 ? Command::N8
                            : roll < 80 ? Command::N4
                            : roll < 88 ? Command::N3
                            : roll < 95 ? Command::N2
                                        : Command::Exit1;
    return Make(Kind::Menu, static_cast<int>(command));
}

std::vector<Event> RandomPlayer::Type() {
    static constexpr std::u16string_view kWord = u"holonik";
    std::vector<Event> events;
    // The word goes out as one event a letter, so the waits between letters are as random as any
    // others.
    if (Chance(30)) {
        for (char16_t letter : kWord)
            events.push_back(Make(Kind::Key, letter));
        return events;
    }
    static constexpr std::u16string_view kOthers = u"holonikaz09 .\u3042\u30bf\u30e2\u30ec";
    // The second branch covers 0x20 to 0x7E, the printable ASCII characters.
    const char16_t key =
        Chance(70) ? kOthers[static_cast<std::size_t>(Below(static_cast<int>(kOthers.size())))]
                   : static_cast<char16_t>(0x20 + Below(0x5F));
    return {Make(Kind::Key, key)};
}

std::vector<Event> RandomPlayer::Unruly(const ui::TForm1& form) {
    const game::GameState& s = form.state;
    if (form.Panel1.Visible && Chance(25))
        return {Make(Kind::Button, 1 + Below(2))};
    const int roll = Below(100);
    if (roll < 25) {
        const int cards = s.TableCount();
        // The test for zero cards comes first because Below needs a positive count. The other
        // tenth of the picks ranges over kCellChoices whatever the table holds.
        const int cell = cards > 0 && Chance(90) ? Below(cards) : Below(kCellChoices);
        return {Make(Kind::ClickCell, cell, Below(256))};
    }
    if (roll < 35) {
        if (auto pair = TakePair(form, false); !pair.empty())
            return pair;
        return {Make(Kind::ClickCell, Below(kCellChoices), Below(256))};
    }
    if (roll < 45)
        return {Make(Kind::ClickStock, Below(256), Below(256))};
    // Subtracting the margin lets coordinates start below zero, at -kClickMargin, so presses
    // beyond the left and top edges are tried too.
    if (roll < 57)
        return {Make(Kind::Click, Below(kClickWidth) - kClickMargin,
                     Below(kClickHeight) - kClickMargin)};
    if (roll < 77)
        return {Menu()};
    if (roll < 83)
        return Type();
    if (roll < 86)
        return {Make(Kind::Resize)};
    if (roll < 93)
        return {Make(Kind::RunUntilIdle)};
    // With the panel hidden, Dispatch drops this press and only the event's wait has an effect.
    return {Make(Kind::Button, 1 + Below(2))};
}

} // namespace soak
