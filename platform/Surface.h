// A picture of opaque 32-bit pixels 0xFFRRGGBB with the few canvas operations the table needs:
// fill a rectangle, copy a rectangle from another picture (plain or inverted), report the
// clip rectangle, and remember which part changed so a window can repaint only that.
//
// A surface has a drawing scale of 1 or 2: it holds scale × scale device pixels for each of
// the game's pixels, while every rectangle, size and pixel read below is in the game's pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A colour as the game names it: 0xRRGGBB.
using Colour = std::uint32_t;
// A stored pixel: the colour with the top byte set, so the picture is opaque everywhere.
using DevicePixel = std::uint32_t;

constexpr Colour clGreen = 0x008000;
constexpr DevicePixel kOpaque = 0xFF000000;
constexpr DevicePixel kColourBits = 0x00FFFFFF;

// Left, top, right, bottom; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

Rect Intersect(const Rect& a, const Rect& b);
Rect Unite(const Rect& a, const Rect& b);

enum class CopyMode {
    SRCCOPY,    // the source as it is
    NOTSRCCOPY, // every colour bit of the source inverted
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = 0, int scale = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    Rect ClipRect() const { return {0, 0, width_, height_}; }

    void FillRect(const Rect& rect, Colour colour);
    // Copies source's sourceRect onto dest, both of one size; cut off at either picture's edge.
    // Both pictures have the same scale.
    void CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                  CopyMode mode = CopyMode::SRCCOPY);

    // The colour of the game's pixel (x, y).
    Colour Pixel(int x, int y) const {
        return pixels_[DeviceIndex(x * scale_, y * scale_)] & kColourBits;
    }
    void SetPixel(int x, int y, Colour colour);
    bool operator==(const Surface& other) const;

    // The stored pixels, row by row: DeviceWidth() × DeviceHeight() of them.
    int DeviceWidth() const { return width_ * scale_; }
    int DeviceHeight() const { return height_ * scale_; }
    DevicePixel DevicePixelAt(int x, int y) const { return pixels_[DeviceIndex(x, y)]; }
    const DevicePixel* Bits() const { return pixels_.data(); }
    // For filling the picture from outside; every pixel written must keep kOpaque set.
    DevicePixel* Bits() { return pixels_.data(); }

    // The part changed since the last call, in the game's pixels; the shell repaints just that.
    Rect TakeDirtyRect();
    Rect DirtyRect() const { return dirty_; }

private:
    std::size_t DeviceIndex(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(DeviceWidth()) +
               static_cast<std::size_t>(x);
    }
    void MarkDirty(const Rect& rect);

    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    std::vector<DevicePixel> pixels_;
    Rect dirty_{};
};

} // namespace platform
