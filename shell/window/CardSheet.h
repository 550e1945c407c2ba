// The card sheet built into the program, as a read-only surface of the given drawing scale.
#pragma once

#include "platform/Surface.h"

namespace shell {

// The sheet drawn for scale 1 (994 × 384) or for scale 2 (1988 × 768).
platform::Surface LoadCardSheet(int scale = 1);

} // namespace shell
