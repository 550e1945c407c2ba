// The card sheet for a drawing scale, as a read-only surface: the two built into the program,
// or one drawn for the pixels a larger table takes.
#pragma once

#include "platform/Surface.h"

namespace shell {

// The sheets built in: scale 1 (994 × 384) and scale 2 (1988 × 768).
constexpr bool IsBuiltInSheet(int scale) {
    return scale == 1 || scale == 2;
}

// The sheet drawn for scale 1 or 2, read in place; any other scale is drawn now (from the same
// drawing as the built-in ones, for that many device pixels), which takes a while: see
// DrawCardSheet.
platform::Surface LoadCardSheet(int scale = 1);

// The sheet drawn from the cards' drawing for scale device pixels to each of the game's; safe
// off the window's thread.
platform::Surface DrawCardSheet(int scale);

} // namespace shell
