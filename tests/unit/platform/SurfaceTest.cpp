// Pixel surfaces: copies plain and inverted, cut off at either picture's edge, overlapping
// copies within one picture, the changed rectangle, opaque pixels at either scale, pictures
// that store only the rows drawn into, and read-only wrapped pixels.
#include "platform/Surface.h"

#include "tests/support/FormFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace {

using platform::CopyMode;
using platform::Rect;
using platform::Surface;

using test_support::testScale;

// Every pixel its own colour.
Surface Numbered(int width, int height) {
    Surface surface(width, height, 0, testScale);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, static_cast<platform::Colour>(y * 100 + x));
    return surface;
}

TEST(Surface, CopiesPlainAndInverted) {
    const Surface source = Numbered(10, 10);
    Surface target(10, 10, 0xABCDEF, testScale);
    target.CopyRect({0, 0, 2, 2}, source, {3, 4, 5, 6});
    EXPECT_EQ(target.Pixel(0, 0), 403u);
    EXPECT_EQ(target.Pixel(1, 1), 504u);
    EXPECT_EQ(target.Pixel(2, 2), 0xABCDEFu);
    target.CopyRect({5, 5, 6, 6}, source, {3, 4, 4, 5}, CopyMode::NOTSRCCOPY);
    EXPECT_EQ(target.Pixel(5, 5), ~403u & 0xFFFFFF);
}

TEST(Surface, CopiesAreCutOffAtEitherEdgeAndStayAligned) {
    const Surface source = Numbered(10, 10);
    Surface target(6, 6, 0, testScale);
    target.CopyRect({4, 4, 8, 8}, source, {0, 0, 4, 4});
    EXPECT_EQ(target.Pixel(4, 4), 0u);
    EXPECT_EQ(target.Pixel(5, 5), 101u);
    target.CopyRect({-2, -2, 2, 2}, source, {6, 6, 10, 10}); // the target's edge
    EXPECT_EQ(target.Pixel(0, 0), 808u);
    EXPECT_EQ(target.Pixel(1, 1), 909u);
    Surface other(6, 6, 7, testScale);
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

std::vector<Rect> RectsOf(const platform::DirtyRegion& region) {
    return {region.begin(), region.end()};
}

TEST(Surface, RemembersTheChangedPartsUntilTaken) {
    Surface surface(40, 40, 0, testScale);
    EXPECT_TRUE(surface.TakeDirtyRegion().Empty());
    // Parts far apart stay apart, so a window repaints two small areas, not the box round both.
    surface.FillRect({2, 3, 4, 5}, 1);
    surface.FillRect({30, 30, 38, 34}, 1);
    EXPECT_EQ(RectsOf(surface.TakeDirtyRegion()),
              (std::vector<Rect>{{2, 3, 4, 5}, {30, 30, 38, 34}}));
    EXPECT_TRUE(surface.TakeDirtyRegion().Empty());
    // Parts that make one rectangle together, or lie inside another, become one.
    surface.FillRect({0, 0, 10, 4}, 1);
    surface.FillRect({10, 0, 20, 4}, 1);
    surface.FillRect({5, 1, 6, 2}, 1);
    surface.FillRect({0, 4, 20, 6}, 1);
    EXPECT_EQ(RectsOf(surface.TakeDirtyRegion()), (std::vector<Rect>{{0, 0, 20, 6}}));
}

TEST(Surface, ManyChangedPartsMergeAndStillCoverEveryChange) {
    Surface surface(100, 100, 0, testScale);
    std::vector<Rect> filled;
    for (int i = 0; i < 40; ++i) {
        const Rect r{(i * 37) % 90, (i * 53) % 90, (i * 37) % 90 + 3, (i * 53) % 90 + 2};
        surface.FillRect(r, 1);
        filled.push_back(r);
    }
    const platform::DirtyRegion region = surface.TakeDirtyRegion();
    EXPECT_LE(RectsOf(region).size(), static_cast<std::size_t>(platform::DirtyRegion::kMostRects));
    for (const Rect& r : filled)
        EXPECT_TRUE(std::any_of(region.begin(), region.end(),
                                [&](const Rect& part) { return part.Contains(r); }))
            << r.left << "," << r.top;
    EXPECT_LT(region.Area(), 100 * 100 / 2) << "merged into far more than was drawn";
}

TEST(Surface, CopyingTheChangesGivesTheCopysPictureAndMarksOnlyWhatDiffers) {
    std::mt19937 random(7);
    Surface source = Numbered(30, 20);
    Surface target = source;
    // A few pixels and a run differ, one of them at the very edge of a device row.
    for (auto [x, y] : {std::pair{3, 2}, {29, 5}, {0, 19}})
        target.SetPixel(x, y, 0xFF00FF);
    target.FillRect({10, 8, 14, 9}, 0x00FF00);
    Surface expected = target;
    expected.CopyRect({2, 1, 30, 20}, source, {2, 1, 30, 20});
    target.TakeDirtyRegion();
    target.CopyChanges({2, 1, 30, 20}, source, {2, 1, 30, 20});
    EXPECT_EQ(target, expected);
    const platform::DirtyRegion changed = target.TakeDirtyRegion();
    for (const Rect& r : changed)
        EXPECT_LE(r.Height(), 1) << "rows that did not change are not marked";
    EXPECT_EQ(changed.Bounds(), (Rect{3, 2, 30, 9}));

    // Between pictures of one colour nothing is read, written or marked, and a bare picture
    // takes no memory for a copy of what it already is.
    Surface bare(30, 20, 0x008000, testScale);
    const Surface green(30, 20, 0x008000, testScale);
    bare.CopyChanges(bare.ClipRect(), green, green.ClipRect());
    EXPECT_TRUE(bare.Dirty().Empty());
    EXPECT_TRUE(bare.HeldParts().empty());

    // Shifted and cut off at the edges as CopyRect is, on random pictures.
    for (int round = 0; round < 20; ++round) {
        Surface a = Numbered(16, 12);
        Surface b(16, 12, 0x111111, testScale);
        for (int i = 0; i < 30; ++i)
            b.SetPixel(static_cast<int>(random() % 16), static_cast<int>(random() % 12),
                       static_cast<platform::Colour>(random() & 0xFFFFFF));
        const int dx = static_cast<int>(random() % 9) - 4;
        const int dy = static_cast<int>(random() % 9) - 4;
        const Rect from{2, 1, 14, 11};
        const Rect to{from.left + dx, from.top + dy, from.right + dx, from.bottom + dy};
        Surface copied = b;
        copied.CopyRect(to, a, from);
        b.CopyChanges(to, a, from);
        EXPECT_EQ(b, copied) << "round " << round;
    }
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
            ASSERT_EQ(pixel & platform::kOpaque, platform::kOpaque)
                << "after " << after << " at device pixel " << x << "," << y;
            ASSERT_EQ(pixel, surface.DevicePixelAt(x - x % scale, y - y % scale))
                << "after " << after << " at device pixel " << x << "," << y;
        }
}

TEST(Surface, EveryPixelStaysOpaqueWhateverIsDrawn) {
    const Surface source = Numbered(10, 10);
    struct Drawing {
        const char* name;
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
             t.CopyRect({0, 0, 10, 10}, t, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
         }},
        {"an overlapping inverted copy within the picture",
         [](Surface& t, const Surface&) {
             t.CopyRect({3, 1, 9, 7}, t, {1, 1, 7, 7}, CopyMode::NOTSRCCOPY);
         }},
    };
    for (const Drawing& drawing : drawings) {
        Surface target(10, 10, 0, testScale);
        drawing.draw(target, source);
        ExpectOpaqueBlocks(target, drawing.name);
    }
}

TEST(Surface, InvertingTwiceGivesTheColourBack) {
    const Surface source = Numbered(10, 10);
    Surface target(10, 10, 0, testScale);
    target.CopyRect({0, 0, 10, 10}, source, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
    target.CopyRect({0, 0, 10, 10}, target, {0, 0, 10, 10}, CopyMode::NOTSRCCOPY);
    EXPECT_TRUE(target == source);
}

// A picture keeps the rows it was never drawn into as one colour, without memory. Whatever is
// drawn, it must show what a picture storing every row from the start shows: drawings that
// start, cross and end the stored band, whole fills that give it up, copies from a picture's
// one-colour rows (plain and inverted), within one picture in every direction, and copies of
// the picture itself.
TEST(Surface, StoringOnlyTheRowsDrawnIntoShowsWhatStoringAllShows) {
    std::mt19937 random(20261216);
    const auto number = [&](int below) { return static_cast<int>(random() % below); };
    const auto anyRect = [&] {
        const int left = number(36) - 3;
        const int top = number(30) - 3;
        return Rect{left, top, left + 1 + number(14), top + 1 + number(12)};
    };
    // Kept in rows, and in strips whose edges the source's and the target's do not share.
    for (const auto& [strips, sourceStrips] : {std::pair{0, 0}, {5, 6}, {10, 15}, {0, 10}}) {
        Surface lazy(30, 24, 0x204060, testScale, strips);
        Surface full(30, 24, 0x204060, testScale);
        full.Bits(); // every row stored from here on
        Surface lazySource(30, 24, 0x00FF00, testScale, sourceStrips);
        Surface fullSource(30, 24, 0x00FF00, testScale);
        fullSource.Bits();
        for (int step = 0; step < 600; ++step) {
            const Rect r = anyRect();
            const Rect from = anyRect();
            const auto colour = static_cast<platform::Colour>(random() & 0xFFFFFF);
            const CopyMode mode = number(2) ? CopyMode::SRCCOPY : CopyMode::NOTSRCCOPY;
            int what = number(10);
            // A clear only now and then, or little would be left to compare.
            if ((what == 7 || what == 9) && number(4) != 0)
                what = 8;
            // The colour the lazy picture shows where it stores nothing.
            const platform::Colour lazyUniform = lazy.UniformPixel() & platform::kColourBits;
            for (auto [target, source] : {std::pair{&lazy, &lazySource}, {&full, &fullSource}}) {
                switch (what) {
                case 0:
                    target->FillRect(r, colour);
                    break;
                case 1:
                    target->FillRect(target->ClipRect(), colour);
                    break;
                case 2:
                    target->CopyRect(r, *target, from, mode);
                    break;
                case 3:
                    target->CopyRect(r, *source, from, mode);
                    break;
                case 4:
                    source->FillRect(r, colour);
                    break;
                case 5:
                    target->FillRect(r, lazyUniform);
                    break;
                case 6:
                    target->CopyChanges(r, *source, from);
                    break;
                case 7:
                    target->Clear(colour);
                    break;
                case 9:
                    // The source bare in the colour the target shows where it stores nothing.
                    source->Clear(lazyUniform);
                    break;
                default:
                    *target = Surface(*target);
                    break;
                }
            }
            ASSERT_TRUE(lazy == full)
                << strips << " wide strips, step " << step << ", drawing " << what;
            ASSERT_TRUE(full == lazy)
                << strips << " wide strips, step " << step << ", drawing " << what;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 30; ++x)
                    ASSERT_EQ(lazy.Pixel(x, y), full.Pixel(x, y))
                        << strips << " wide strips, step " << step << ", drawing " << what
                        << ", pixel " << x << "," << y;
            // What a window copies out of it is what it shows.
            const Rect part = Intersect(anyRect(), lazy.ClipRect());
            if (part.Empty())
                continue;
            const int stride = part.Width() * testScale;
            std::vector<platform::DevicePixel> lazyOut(
                static_cast<std::size_t>(stride * part.Height() * testScale));
            std::vector<platform::DevicePixel> fullOut = lazyOut;
            lazy.CopyOut(part, lazyOut.data(), stride);
            full.CopyOut(part, fullOut.data(), stride);
            ASSERT_EQ(lazyOut, fullOut) << strips << " wide strips, step " << step;
        }
    }
}

// Drawings far apart take memory for their own rows alone, and a fill in the colour the rest
// shows takes none; a picture kept in strips takes it only in the strips a drawing reaches.
TEST(Surface, DrawingsFarApartHoldPartsOfTheirOwn) {
    Surface picture(30, 40, 0x008000, testScale);
    picture.FillRect({2, 5, 8, 7}, 0xFFFFFF);
    picture.FillRect({2, 30, 8, 33}, 0xFF0000);
    picture.FillRect(picture.ClipRect(), 0x008000);
    EXPECT_EQ(picture.HeldParts(), (std::vector<Rect>{{0, 5, 30, 7}, {0, 30, 30, 33}}));
    EXPECT_EQ(picture, Surface(30, 40, 0x008000, testScale));
    // A drawing that meets both joins them, what lay between showing the colour it showed.
    picture.FillRect({20, 6, 21, 31}, 0x0000FF);
    EXPECT_EQ(picture.HeldParts(), (std::vector<Rect>{{0, 5, 30, 33}}));
    EXPECT_EQ(picture.Pixel(5, 20), 0x008000u);
    EXPECT_EQ(picture.Pixel(20, 20), 0x0000FFu);

    // In strips of 10: a card in the first strip and the stock in the last take nothing
    // between them, and a copy across the middle takes it for the copy's rows alone.
    Surface strips(30, 40, 0x008000, testScale, 10);
    strips.FillRect({2, 5, 8, 7}, 0xFFFFFF);
    strips.FillRect({22, 6, 29, 12}, 0xFF0000);
    EXPECT_EQ(strips.HeldParts(), (std::vector<Rect>{{0, 5, 10, 7}, {20, 6, 30, 12}}));
    strips.CopyRect({5, 20, 26, 22}, strips, {2, 5, 23, 7});
    EXPECT_EQ(
        strips.HeldParts(),
        (std::vector<Rect>{
            {0, 5, 10, 7}, {0, 20, 10, 22}, {10, 20, 20, 22}, {20, 6, 30, 12}, {20, 20, 30, 22}}));
    EXPECT_EQ(strips.Pixel(5, 20), 0xFFFFFFu);
    EXPECT_EQ(strips.Pixel(15, 21), 0x008000u);
    EXPECT_EQ(strips.Pixel(24, 21), 0x008000u);
    EXPECT_EQ(strips.Pixel(25, 21), 0xFF0000u);
    // A copy from a picture of the same colour takes memory only where the source stores
    // pixels, and where the target stored some already, which then show the source's colour.
    Surface copy(30, 40, 0x008000, testScale, 10);
    copy.FillRect({12, 25, 14, 26}, 0x0000FF);
    copy.CopyRect({0, 0, 30, 40}, strips, {0, 0, 30, 40});
    EXPECT_EQ(copy.HeldParts(), (std::vector<Rect>{{0, 5, 10, 7},
                                                   {0, 20, 10, 22},
                                                   {10, 20, 20, 22},
                                                   {10, 25, 20, 26},
                                                   {20, 6, 30, 12},
                                                   {20, 20, 30, 22}}));
    EXPECT_EQ(copy, strips);
    // Given back whole, it is bare again.
    strips.Clear(0x008000);
    EXPECT_TRUE(strips.HeldParts().empty());
    EXPECT_EQ(strips, Surface(30, 40, 0x008000, testScale));
}

TEST(Surface, PicturesOfOneColourDifferFromAPictureWithOneOtherPixel) {
    Surface one(8, 8, 0x123456, testScale);
    Surface other = one;
    EXPECT_TRUE(one == other);
    other.SetPixel(7, 7, 0x123457);
    EXPECT_FALSE(one == other);
    EXPECT_FALSE(other == one);
    one.SetPixel(7, 7, 0x123457);
    EXPECT_TRUE(one == other);
}

// Pixels kept elsewhere are read in place and never written: drawing into the wrapping
// picture, even copying it into itself, gives it a copy of its own first. Kept in rows, or in
// upright strips two pixels wide, which copies cross.
// Runs of plain colour with a few stretches of differing pixels, as a card sheet is.
std::vector<platform::DevicePixel> SheetLikePixels(int width, int height, int scale) {
    std::mt19937 random(11);
    std::vector<platform::DevicePixel> pixels(static_cast<std::size_t>(width * scale) *
                                              static_cast<std::size_t>(height * scale));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = platform::kOpaque | ((i / 60) % 3 == 0 ? 0xFFFFFFu : 0x008000u);
    for (std::size_t i = 0; i < pixels.size() / 100; ++i)
        pixels[random() % pixels.size()] = platform::kOpaque | (random() & 0xFFFFFF);
    return pixels;
}

TEST(Surface, APackedPictureShowsAndCopiesItsPixelsAsTheyWere) {
    const int s = testScale;
    const auto pixels = SheetLikePixels(24, 10, s);
    const Surface plain = Surface::Wrap(pixels.data(), 24, 10, s);
    const Surface packed = Surface::Pack(pixels.data(), 24, 10, s, 6, 24 * s);
    EXPECT_EQ(packed, plain);
    const auto large = SheetLikePixels(240, 60, s);
    EXPECT_LT(Surface::Pack(large.data(), 240, 60, s, 12, 240 * s).PackedBytes(),
              large.size() * 4 / 3);
    // Within a strip, across strips, cut off at the edges, plain and inverted.
    for (const auto& [dest, from, mode] :
         {std::tuple{Rect{0, 0, 6, 10}, Rect{6, 0, 12, 10}, CopyMode::SRCCOPY},
          {Rect{1, 2, 15, 7}, Rect{3, 1, 17, 6}, CopyMode::NOTSRCCOPY},
          {Rect{-3, -2, 9, 5}, Rect{16, 7, 28, 14}, CopyMode::SRCCOPY},
          {Rect{2, 3, 3, 4}, Rect{23, 9, 24, 10}, CopyMode::NOTSRCCOPY}}) {
        Surface fromPacked(20, 12, 0x123456, s);
        Surface fromPlain(20, 12, 0x123456, s);
        fromPacked.CopyRect(dest, packed, from, mode);
        fromPlain.CopyRect(dest, plain, from, mode);
        EXPECT_EQ(fromPacked, fromPlain) << dest.left << "," << dest.top;
        EXPECT_EQ(RectsOf(fromPacked.TakeDirtyRegion()), RectsOf(fromPlain.TakeDirtyRegion()));
    }
    // Drawn into, it keeps every pixel of its own and shows the drawing over the rest.
    Surface drawn = packed;
    drawn.FillRect({5, 5, 8, 6}, 0xABCDEF);
    Surface expected = Surface::Wrap(pixels.data(), 24, 10, s);
    expected.FillRect({5, 5, 8, 6}, 0xABCDEF);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(drawn.PackedBytes(), 0u);
    EXPECT_EQ(packed, plain) << "the packed copy it came from is unchanged";
}

TEST(Surface, AWrappedPictureReadsItsPixelsInPlaceAndNeverWritesThem) {
    const Surface numbered = Numbered(6, 4);
    const int deviceWidth = numbered.DeviceWidth();
    const int deviceHeight = numbered.DeviceHeight();
    for (const int strip : {0, 2}) {
        SCOPED_TRACE(strip ? "in strips" : "in rows");
        std::vector<platform::DevicePixel> kept;
        const int stripDevice = strip ? strip * testScale : deviceWidth;
        for (int left = 0; left < deviceWidth; left += stripDevice)
            for (int y = 0; y < deviceHeight; ++y)
                for (int x = left; x < left + stripDevice; ++x)
                    kept.push_back(numbered.DevicePixelAt(x, y));
        const std::vector<platform::DevicePixel> before = kept;

        Surface wrapped = Surface::Wrap(kept.data(), 6, 4, testScale, strip);
        EXPECT_TRUE(wrapped == numbered);
        EXPECT_EQ(wrapped.Pixel(3, 2), 203u);
        Surface target(6, 4, 0, testScale);
        target.CopyRect({0, 0, 5, 4}, wrapped, {1, 0, 6, 4}, CopyMode::NOTSRCCOPY);
        EXPECT_EQ(target.Pixel(0, 0), ~1u & 0xFFFFFF);
        EXPECT_EQ(target.Pixel(4, 3), ~305u & 0xFFFFFF);
        target.CopyRect({0, 0, 3, 1}, wrapped, {1, 2, 4, 3});
        EXPECT_EQ(target.Pixel(0, 0), 201u);
        EXPECT_EQ(target.Pixel(2, 0), 203u);

        Surface copy = wrapped;
        copy.CopyRect({1, 1, 6, 4}, copy, {0, 0, 5, 3});
        EXPECT_EQ(copy.Pixel(1, 1), 0u);
        EXPECT_EQ(copy.Pixel(5, 3), 204u);
        EXPECT_EQ(copy.Pixel(5, 0), 5u);
        wrapped.FillRect({0, 0, 2, 2}, 0xFFFFFF);
        EXPECT_EQ(wrapped.Pixel(1, 1), 0xFFFFFFu);
        EXPECT_EQ(wrapped.Pixel(2, 2), 202u);
        EXPECT_EQ(wrapped.Pixel(5, 3), 305u);
        EXPECT_EQ(kept, before);
    }
}

} // namespace
