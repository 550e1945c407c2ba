// Pixel surfaces: copies plain and inverted, cut off at either picture's edge, overlapping
// copies within one picture, the changed rectangle, and opaque pixels at either scale.
#include "platform/Surface.h"

#include "tests/support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::CopyMode;
using platform::Rect;
using platform::Surface;

using testing_support::testScale;

// Every pixel its own colour.
Surface Numbered(int width, int height) {
    // The row counts hundreds and the column units, so the pixel at x 3, y 4 holds 403 and a wrong
    // copy shows where it came from. Colours stay distinct only up to a width of 100; beyond that,
    // x 100 in row 0 would equal x 0 in row 1.
    Surface surface(width, height, 0, testScale);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, static_cast<platform::Colour>(y * 100 + x));
    return surface;
}

TEST(Surface, CopiesPlainAndInverted) {
    const Surface source = Numbered(10, 10);
    Surface target(10, 10, 0xABCDEF, testScale);
    // Rectangles are left, top, right, bottom, with the right and bottom edges left out. Target
    // 1,1 comes from source 4,5, which is 504, and target 2,2 keeps its background.
    target.CopyRect({0, 0, 2, 2}, source, {3, 4, 5, 6});
    EXPECT_EQ(target.Pixel(0, 0), 403u);
    EXPECT_EQ(target.Pixel(1, 1), 504u);
    EXPECT_EQ(target.Pixel(2, 2), 0xABCDEFu);
    target.CopyRect({5, 5, 6, 6}, source, {3, 4, 4, 5}, CopyMode::NOTSRCCOPY);
    // Pixel gives a colour without the top byte, so the inverse is masked to 24 bits: 403 becomes
    // 0xFFFE6C.
    EXPECT_EQ(target.Pixel(5, 5), ~403u & 0xFFFFFF);
}

TEST(Surface, CopiesAreCutOffAtEitherEdgeAndStayAligned) {
    const Surface source = Numbered(10, 10);
    Surface target(6, 6, 0, testScale);
    // Only target columns and rows 4 and 5 exist, so 5,5 takes source 1,1, which is 101.
    target.CopyRect({4, 4, 8, 8}, source, {0, 0, 4, 4});
    EXPECT_EQ(target.Pixel(4, 4), 0u);
    EXPECT_EQ(target.Pixel(5, 5), 101u);
    // Cutting two pixels off the target's left and top must move the source start by two as well,
    // from 6,6 to 8,8; otherwise 0,0 would receive 606.
    target.CopyRect({-2, -2, 2, 2}, source, {6, 6, 10, 10}); // the target's edge
    EXPECT_EQ(target.Pixel(0, 0), 808u);
    EXPECT_EQ(target.Pixel(1, 1), 909u);
    Surface other(6, 6, 7, testScale);
    // The source ends at 10, so only a 2 by 2 corner is copied and the rest of the target keeps
    // its 7.
    other.CopyRect({0, 0, 4, 4}, source, {8, 8, 12, 12}); // the source's edge
    EXPECT_EQ(other.Pixel(0, 0), 808u);
    EXPECT_EQ(other.Pixel(1, 1), 909u);
    EXPECT_EQ(other.Pixel(2, 2), 7u);
}

TEST(Surface, OverlappingCopiesWithinOnePictureDoNotSmear) {
    // The shifts go down and right, up and left, right only, and down only, so no single fixed
    // order of copying rows and pixels serves them all.
    for (const auto& [dest, mode] : {std::pair{Rect{2, 2, 8, 8}, CopyMode::SRCCOPY},
                                     {Rect{0, 0, 6, 6}, CopyMode::SRCCOPY},
                                     {Rect{3, 1, 9, 7}, CopyMode::NOTSRCCOPY},
                                     {Rect{1, 3, 7, 9}, CopyMode::NOTSRCCOPY}}) {
        Surface surface = Numbered(10, 10);
        // The expected colours must come from a copy taken beforehand, because the call overwrites
        // part of its own source. Moving by 1,1 in plain forward order would put 101 at 2,2 and
        // then read that 101 again for 3,3, where 202 belongs.
        const Surface original = surface;
        surface.CopyRect(dest, surface, {1, 1, 7, 7}, mode);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const platform::Colour expected = original.Pixel(1 + x, 1 + y);
                ASSERT_EQ(surface.Pixel(dest.left + x, dest.top + y),
                          mode == CopyMode::SRCCOPY ? expected : ~expected & 0xFFFFFF)
                    << "to " << dest.left << "," << dest.top << " at " << x << "," << y;
            }
    }
}

TEST(Surface, RemembersTheChangedRectangleUntilTaken) {
    Surface surface(20, 20, 0, testScale);
    EXPECT_TRUE(surface.TakeDirtyRect().Empty());
    surface.FillRect({2, 3, 4, 5}, 1);
    // This fill runs past the right edge, so it counts only up to 20. Joined with the first one it
    // gives left 2, top 1, right 20, bottom 5.
    surface.FillRect({10, 1, 30, 2}, 1);
    EXPECT_EQ(surface.TakeDirtyRect(), (Rect{2, 1, 20, 5}));
    // Taking the rectangle also clears it, so a second take with no drawing between finds nothing.
    EXPECT_TRUE(surface.TakeDirtyRect().Empty());
}

// Each of the game's pixels is scale × scale device pixels of one value, and every stored
// pixel keeps its top byte set, so a compositor shows the picture opaque.
void ExpectOpaqueBlocks(const Surface& surface, const char* after) {
    const int scale = surface.Scale();
    ASSERT_EQ(surface.DeviceWidth(), surface.Width() * scale);
    ASSERT_EQ(surface.DeviceHeight(), surface.Height() * scale);
    for (int y = 0; y < surface.DeviceHeight(); ++y)
        for (int x = 0; x < surface.DeviceWidth(); ++x) {
            const platform::DevicePixel pixel = surface.DevicePixelAt(x, y);
            // A failed ASSERT leaves only this helper, so the caller's loop still goes on to the
            // remaining drawings.
            ASSERT_EQ(pixel & platform::kOpaque, platform::kOpaque)
                << "after " << after << " at device pixel " << x << "," << y;
            // Subtracting the remainders leads to the top left pixel of the block: at scale 2,
            // device pixel 5,3 is compared with 4,2.
            ASSERT_EQ(pixel, surface.DevicePixelAt(x - x % scale, y - y % scale))
                << "after " << after << " at device pixel " << x << "," << y;
        }
}

TEST(Surface, EveryPixelStaysOpaqueWhateverIsDrawn) {
    const Surface source = Numbered(10, 10);
    struct Drawing {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing and get both surfaces as
        // arguments.
        void (*draw)(Surface& target, const Surface& source);
    };
    const Drawing drawings[] = {
        {"a new surface", [](Surface&, const Surface&) {}},
        {"a fill with black",
         [](Surface& t, const Surface&) {
             t.FillRect({1, 1, 9, 9}, 0);
         }},
        {"a fill with white",
         [](Surface& t, const Surface&) {
             t.FillRect({0, 0, 10, 10}, 0xFFFFFF);
         }},
        {"a plain copy",
         [](Surface& t, const Surface& s) {
             t.CopyRect({0, 0, 8, 8}, s, {2, 2, 10, 10});
         }},
        {"an inverted copy",
         [](Surface& t, const Surface& s) {
             t.CopyRect({2, 2, 10, 10}, s, {0, 0, 8, 8}, CopyMode::NOTSRCCOPY);
         }},
        {"an inverted copy of an inverted copy",
         [](Surface& t, const Surface& s) {
             t.CopyRect({0, 0, 10, 10}, s, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
             // The second inversion reads and writes the same surface. Inverting is the case that
             // would clear the top byte if it flipped all 32 bits of a stored pixel.
             t.CopyRect({0, 0, 10, 10}, t, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
         }},
        {"an overlapping inverted copy within the picture",
         [](Surface& t, const Surface&) {
             t.CopyRect({3, 1, 9, 7}, t, {1, 1, 7, 7}, CopyMode::NOTSRCCOPY);
         }},
    };
    for (const Drawing& drawing : drawings) {
        // Each drawing gets a new surface, so a failure belongs to the drawing it names and not to
        // an earlier one.
        Surface target(10, 10, 0, testScale);
        drawing.draw(target, source);
        ExpectOpaqueBlocks(target, drawing.name);
    }
}

TEST(Surface, InvertingTwiceGivesTheColourBack) {
    const Surface source = Numbered(10, 10);
    Surface target(10, 10, 0, testScale);
    target.CopyRect({0, 0, 10, 10}, source, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
    // Source and target are the same rectangle here, so each pixel must be read before it is
    // replaced: 403 goes to 0xFFFE6C and back to 403.
    target.CopyRect({0, 0, 10, 10}, target, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
    EXPECT_TRUE(target == source);
}

} // namespace
