// The card sheet from the program's resources, as a surface.
#pragma once

#include "platform/Surface.h"

namespace shell {

platform::Surface LoadCardSheet();

} // namespace shell
