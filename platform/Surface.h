// A picture of 32-bit pixels 0x00RRGGBB with the few canvas operations the table needs:
// fill a rectangle, copy a rectangle from another picture (plain or inverted), report the
// clip rectangle, and remember which part changed so a window can repaint only that.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

using Colour = std::uint32_t;

constexpr Colour clGreen = 0x008000;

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
    Surface(int width, int height, Colour fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect ClipRect() const { return {0, 0, width_, height_}; }

    void FillRect(const Rect& rect, Colour colour);
    // Copies source's sourceRect onto dest, both of one size; cut off at either picture's edge.
    void CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                  CopyMode mode = CopyMode::SRCCOPY);

    Colour Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, Colour colour);
    const Colour* Bits() const { return pixels_.data(); }
    Colour* Bits() { return pixels_.data(); }
    bool operator==(const Surface& other) const;

    // The part changed since the last call; the shell repaints just that.
    Rect TakeDirtyRect();
    Rect DirtyRect() const { return dirty_; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void MarkDirty(const Rect& rect);

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
    Rect dirty_{};
};

} // namespace platform
