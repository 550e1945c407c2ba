// A card sheet for pixel tests: every face cell one solid colour of its own, a solid back and
// the exact green patch, so a single pixel tells which card lies where and whether inverted.
#pragma once

#include "platform/Surface.h"
#include "table/Geometry.h"

#include <string>

namespace test_support {

constexpr platform::Colour kBackColour = 0x202080;

// Red's top bit is set for every face and clear for its inverse, so the two never meet.
constexpr platform::Colour FaceColour(int code) {
    return 0x800000 | static_cast<platform::Colour>((code / 100) << 12) |
           static_cast<platform::Colour>((code % 100) << 4);
}

// At a drawing scale of 1 or 2; the colours are the same at both.
platform::Surface SyntheticSheet(int scale = 1);

// What a pixel shows, in words, so a failing test says which card it found where.
std::string Describe(platform::Colour colour);
std::string Expected(int code, bool inverted = false);

} // namespace test_support
