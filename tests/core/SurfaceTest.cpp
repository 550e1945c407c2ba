// Pixel surfaces: copies plain and inverted, cut off at either picture's edge, overlapping
// copies within one picture, and the changed rectangle.
#include "platform/Surface.h"

#include <gtest/gtest.h>

namespace {

using platform::CopyMode;
using platform::Rect;
using platform::Surface;

// Every pixel its own colour.
Surface Numbered(int width, int height) {
    Surface surface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, static_cast<platform::Colour>(y * 100 + x));
    return surface;
}

TEST(Surface, CopiesPlainAndInverted) {
    const Surface source = Numbered(10, 10);
    Surface target(10, 10, 0xABCDEF);
    target.CopyRect({0, 0, 2, 2}, source, {3, 4, 5, 6});
    EXPECT_EQ(target.Pixel(0, 0), 403u);
    EXPECT_EQ(target.Pixel(1, 1), 504u);
    EXPECT_EQ(target.Pixel(2, 2), 0xABCDEFu);
    target.CopyRect({5, 5, 6, 6}, source, {3, 4, 4, 5}, CopyMode::NOTSRCCOPY);
    EXPECT_EQ(target.Pixel(5, 5), ~403u & 0xFFFFFF);
}

TEST(Surface, CopiesAreCutOffAtEitherEdgeAndStayAligned) {
    const Surface source = Numbered(10, 10);
    Surface target(6, 6, 0);
    target.CopyRect({4, 4, 8, 8}, source, {0, 0, 4, 4});
    EXPECT_EQ(target.Pixel(4, 4), 0u);
    EXPECT_EQ(target.Pixel(5, 5), 101u);
    target.CopyRect({-2, -2, 2, 2}, source, {6, 6, 10, 10}); // the target's edge
    EXPECT_EQ(target.Pixel(0, 0), 808u);
    EXPECT_EQ(target.Pixel(1, 1), 909u);
    Surface other(6, 6, 7);
    other.CopyRect({0, 0, 4, 4}, source, {8, 8, 12, 12}); // the source's edge
    EXPECT_EQ(other.Pixel(0, 0), 808u);
    EXPECT_EQ(other.Pixel(1, 1), 909u);
    EXPECT_EQ(other.Pixel(2, 2), 7u);
}

TEST(Surface, OverlappingCopiesWithinOnePictureDoNotSmear) {
    for (const auto& [dest, mode] : {std::pair{Rect{2, 2, 8, 8}, CopyMode::SRCCOPY},
                                     {Rect{0, 0, 6, 6}, CopyMode::SRCCOPY},
                                     {Rect{3, 1, 9, 7}, CopyMode::NOTSRCCOPY},
                                     {Rect{1, 3, 7, 9}, CopyMode::NOTSRCCOPY}}) {
        Surface surface = Numbered(10, 10);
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
    Surface surface(20, 20);
    EXPECT_TRUE(surface.TakeDirtyRect().Empty());
    surface.FillRect({2, 3, 4, 5}, 1);
    surface.FillRect({10, 1, 30, 2}, 1);
    EXPECT_EQ(surface.TakeDirtyRect(), (Rect{2, 1, 20, 5}));
    EXPECT_TRUE(surface.TakeDirtyRect().Empty());
}

} // namespace
