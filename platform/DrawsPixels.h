// Whether this build moves pixels at all.
#pragma once

namespace platform {

// The fuzz build draws nothing: its pictures keep their sizes and changed areas but no pixels,
// since it checks the game's rules and moving pixels took nine-tenths of each input's time.
// Every other build, the soak run's included, draws and checks every pixel.
#ifdef TAMORE_DRAW_NO_PIXELS
constexpr bool kKeepsPixels = false;
#else
constexpr bool kKeepsPixels = true;
#endif

} // namespace platform
