// The card sheet from the program's resources, as a surface of the given drawing scale.
#pragma once

#include "platform/Surface.h"

namespace shell {

// The sheet drawn for scale 1 (994 × 384) or for scale 2 (1988 × 768).
platform::Surface LoadCardSheet(int scale = 1);

} // namespace shell
