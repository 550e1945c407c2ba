// The command line, read before Qt opens anything: the game's own options, Qt's options
// passed on to Qt, and a display to open at all.
#pragma once

#include "game/DealNumber.h"
#include "game/GameKind.h"

#include <optional>

namespace shell {

// What the command line asks of the first game: a deal by its number, and a game chosen
// without the panel (None: the panel as usual).
struct StartOptions {
    std::optional<game::DealNumber> deal;
    game::GameKind game = game::GameKind::None;
    bool Any() const { return deal || game != game::GameKind::None; }
};

// Reads the arguments as main got them. --help and --version print to standard output; an
// unknown option, a missing or bad value or any argument prints one line to standard error.
// Returns the exit status when the program is to end here, nothing when the game is to start
// (with `options` filled in).
std::optional<int> ReadCommandLine(int argc, char** argv, StartOptions& options);

// Whether Qt has a display to open: DISPLAY or WAYLAND_DISPLAY set, or a platform chosen with
// QT_QPA_PLATFORM, -platform or -display. Without one, prints "tamore: no display: ...".
bool HasDisplay(int argc, char** argv);

} // namespace shell
