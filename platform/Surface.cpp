// Pixel operations of the picture surfaces.
#include "platform/Surface.h"

#include <algorithm>
#include <cassert>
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

Surface::Surface(int width, int height, Colour fill, int scale)
    : width_(width), height_(height), scale_(scale), uniform_(kOpaque | fill) {}

Surface Surface::Wrap(const DevicePixel* pixels, int width, int height, int scale) {
    Surface surface(width, height, 0, scale);
    surface.wrapped_ = pixels;
    return surface;
}

const DevicePixel* Surface::Bits() const {
    if (!Stored())
        MakeOwnPixels();
    return Stored();
}

DevicePixel* Surface::Bits() {
    MakeOwnPixels();
    return pixels_.data();
}

void Surface::MakeOwnPixels() const {
    if (OwnsPixels())
        return;
    const std::size_t count =
        static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight());
    if (wrapped_)
        pixels_.assign(wrapped_, wrapped_ + count);
    else
        pixels_.assign(count, uniform_);
}

void Surface::FillRect(const Rect& rect, Colour colour) {
    const Rect r = Intersect(rect, ClipRect());
    if (r.Empty())
        return;
    Fill(r, kOpaque | colour);
    MarkDirty(r);
}

void Surface::Fill(const Rect& r, DevicePixel pixel) {
    // Filled whole, a picture without pixels of its own needs none yet.
    if (!OwnsPixels() && r == ClipRect()) {
        wrapped_ = nullptr;
        uniform_ = pixel;
        return;
    }
    MakeOwnPixels();
    const auto width = static_cast<std::ptrdiff_t>(r.Width() * scale_);
    for (int y = r.top * scale_; y < r.bottom * scale_; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(DeviceIndex(r.left * scale_, y)),
                    width, pixel);
}

void Surface::CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                       CopyMode mode) {
    assert(source.scale_ == scale_);
    // Cut the pair of rectangles down to what lies inside both pictures, keeping them aligned.
    const int dx = dest.left - sourceRect.left;
    const int dy = dest.top - sourceRect.top;
    Rect s = Intersect(sourceRect, source.ClipRect());
    s = Intersect(s, Rect{dest.left - dx, dest.top - dy, dest.right - dx, dest.bottom - dy});
    s = Intersect(s, Rect{-dx, -dy, width_ - dx, height_ - dy});
    if (s.Empty())
        return;
    const Rect d{s.left + dx, s.top + dy, s.right + dx, s.bottom + dy};
    if (!source.Stored()) {
        const DevicePixel colour = source.uniform_;
        Fill(d, mode == CopyMode::SRCCOPY ? colour : colour ^ kColourBits);
        MarkDirty(d);
        return;
    }
    MakeOwnPixels();
    // Read after MakeOwnPixels: a wrapped picture copied into itself now reads its own copy.
    const DevicePixel* sourceBits = source.Stored();
    // Rows go bottom-up when a copy within one picture moves down, so no row is read after
    // it has been written; memmove takes care of overlap within a row. Two pictures never
    // overlap, and memcpy is the cheaper copy (by far under the address sanitizer).
    const bool bottomUp = &source == this && dy > 0;
    const auto width = static_cast<std::size_t>(s.Width() * scale_);
    const int rows = s.Height() * scale_;
    for (int i = 0; i < rows; ++i) {
        const int y = bottomUp ? s.bottom * scale_ - 1 - i : s.top * scale_ + i;
        const DevicePixel* from = sourceBits + source.DeviceIndex(s.left * scale_, y);
        DevicePixel* to = pixels_.data() + DeviceIndex((s.left + dx) * scale_, y + dy * scale_);
        if (mode == CopyMode::SRCCOPY && &source != this) {
            std::memcpy(to, from, width * sizeof(DevicePixel));
        } else if (mode == CopyMode::SRCCOPY) {
            std::memmove(to, from, width * sizeof(DevicePixel));
        } else if (to > from && to < from + width) {
            for (std::size_t x = width; x-- > 0;) // overlapping, moving right
                to[x] = from[x] ^ kColourBits;
        } else {
            for (std::size_t x = 0; x < width; ++x)
                to[x] = from[x] ^ kColourBits;
        }
    }
    MarkDirty(d);
}

void Surface::SetPixel(int x, int y, Colour colour) {
    FillRect({x, y, x + 1, y + 1}, colour);
}

bool Surface::operator==(const Surface& other) const {
    if (width_ != other.width_ || height_ != other.height_ || scale_ != other.scale_)
        return false;
    const std::size_t count =
        static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight());
    const DevicePixel* mine = Stored();
    const DevicePixel* theirs = other.Stored();
    if (count == 0)
        return true;
    if (mine && theirs)
        return std::equal(mine, mine + count, theirs);
    if (!mine && !theirs)
        return uniform_ == other.uniform_;
    // One colour against stored pixels.
    const DevicePixel* stored = mine ? mine : theirs;
    const DevicePixel colour = mine ? other.uniform_ : uniform_;
    return std::all_of(stored, stored + count, [colour](DevicePixel p) { return p == colour; });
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
