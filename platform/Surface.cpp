// Pixel operations of the picture surfaces.
#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.Empty() ? Rect{} : r;
}

Rect Unite(const Rect& a, const Rect& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Surface::Surface(int width, int height, Colour fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Surface::FillRect(const Rect& rect, Colour colour) {
    const Rect r = Intersect(rect, ClipRect());
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(r.left, y)), r.Width(),
                    colour);
    MarkDirty(r);
}

void Surface::CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                       CopyMode mode) {
    // Cut the pair of rectangles down to what lies inside both pictures, keeping them aligned.
    const int dx = dest.left - sourceRect.left;
    const int dy = dest.top - sourceRect.top;
    Rect s = Intersect(sourceRect, source.ClipRect());
    s = Intersect(s, Rect{dest.left - dx, dest.top - dy, dest.right - dx, dest.bottom - dy});
    s = Intersect(s, Rect{-dx, -dy, width_ - dx, height_ - dy});
    if (s.Empty())
        return;
    // Rows go bottom-up when a copy within one picture moves down, so no row is read after
    // it has been written; memmove takes care of overlap within a row.
    const bool bottomUp = &source == this && dy > 0;
    const auto width = static_cast<std::size_t>(s.Width());
    for (int i = 0; i < s.Height(); ++i) {
        const int y = bottomUp ? s.bottom - 1 - i : s.top + i;
        const Colour* from = source.pixels_.data() + source.Index(s.left, y);
        Colour* to = pixels_.data() + Index(s.left + dx, y + dy);
        if (mode == CopyMode::SRCCOPY) {
            std::memmove(to, from, width * sizeof(Colour));
        } else if (to > from && to < from + width) {
            for (std::size_t x = width; x-- > 0;) // overlapping, moving right
                to[x] = ~from[x] & 0x00FFFFFF;
        } else {
            for (std::size_t x = 0; x < width; ++x)
                to[x] = ~from[x] & 0x00FFFFFF;
        }
    }
    MarkDirty({s.left + dx, s.top + dy, s.right + dx, s.bottom + dy});
}

void Surface::SetPixel(int x, int y, Colour colour) {
    pixels_[Index(x, y)] = colour;
    MarkDirty({x, y, x + 1, y + 1});
}

bool Surface::operator==(const Surface& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

Rect Surface::TakeDirtyRect() {
    const Rect r = dirty_;
    dirty_ = {};
    return r;
}

void Surface::MarkDirty(const Rect& rect) {
    dirty_ = Unite(dirty_, rect);
}

} // namespace platform
