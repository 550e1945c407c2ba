// One thing that can happen to the window: a click, a menu command, a panel button, a typed
// character, a resize or a wait for the animations; with its byte and text forms for replays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soak {

enum class Kind : std::uint8_t {
    Click,        // a press at (a, b), view coordinates, possibly just outside the view
    ClickCell,    // a press on cell number a, b / 256 of the way down its visible strip
    ClickStock,   // a press on the stock's top back, at a / 256 across and b / 256 down
    Menu,         // menu command a (Command)
    Button,       // panel button a (1 or 2); only while the panel shows
    Key,          // typed character a (a UTF-16 code unit)
    Resize,       // the window reports a resize
    RunUntilIdle, // the wait lasts until no timer runs
};
constexpr int kKinds = 8;

enum class Command : std::uint8_t { N2, N3, N4, N7, N8, Exit1 };
constexpr int kCommands = 6;

// The view and the margin around it that clicks may reach.
constexpr int kClickMargin = 10;
constexpr int kClickWidth = 600 + 2 * kClickMargin;
constexpr int kClickHeight = 500 + 2 * kClickMargin;
constexpr int kCellChoices = 52;

struct Event {
    Kind kind = Kind::RunUntilIdle;
    int a = 0;
    int b = 0;
    bool yes = false; // the answer to every question asked while the event is handled
    int openMs = 0;   // how long each message stays open; the timers tick meanwhile
    int waitMs = 1;   // time that passes after the event, 1 to 1000 ms
    bool operator==(const Event&) const = default;
};

// A run to replay: the seed of its deals, the drawing scale, the saved game it starts from and
// its events.
struct Script {
    std::uint32_t seed = 0;
    int scale = 1;     // the fuzzer's bytes always draw at 1
    std::string start; // a saved game's text; empty, or one that cannot be read: a new window
    std::vector<Event> events;
    bool operator==(const Script&) const = default;
};

// Wait and open times come in steps a byte can hold; the player draws them as bytes.
int WaitOfByte(std::uint8_t byte);
int OpenOfByte(std::uint8_t byte);

// Bytes: a start's text and a blank line when there is a start, the seed (4, little-endian),
// then per event its kind with the answer in bit 3, the open byte, the wait byte and the kind's
// arguments. Any bytes decode; a cut-off event is dropped.
std::vector<std::uint8_t> Encode(const Script& script);
Script Decode(const std::uint8_t* data, std::size_t size);

// Text: "seed N", "scale 2" when drawn at 2, "start T" with the start's lines joined by '|',
// then one event a line, e.g. "cell 7 128 no 0 20"
// (kind, arguments, answer, open and wait in ms). Lines starting with # are comments.
std::string ToText(const Event& event);
std::string ToText(const Script& script);
std::optional<Script> ParseText(const std::string& text);

const char* CommandName(Command command);

} // namespace soak
