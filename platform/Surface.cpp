// Pixel operations of the picture surfaces.
#include "platform/Surface.h"

#include "platform/DrawsPixels.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

Surface::Surface(int width, int height, Colour fill, int scale)
    : width_(width), height_(height), scale_(scale), uniform_(kOpaque | fill) {}

Surface Surface::Wrap(const DevicePixel* pixels, int width, int height, int scale, int stripWidth) {
    assert(stripWidth == 0 || width % stripWidth == 0);
    Surface surface(width, height, 0, scale);
    surface.wrapped_ = pixels;
    surface.stripWidth_ = stripWidth * scale;
    surface.held_ = {{0, height}};
    return surface;
}

Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), scale_(other.scale_), wrapped_(other.wrapped_),
      stripWidth_(other.stripWidth_), packed_(other.packed_), uniform_(other.uniform_),
      held_(other.held_), dirty_(other.dirty_) {
    if (!other.pixels_)
        return;
    pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
    for (const Rows& band : held_) {
        const std::size_t from = DeviceIndex(0, band.top * scale_);
        const std::size_t to = DeviceIndex(0, band.bottom * scale_);
        std::copy(other.pixels_.get() + from, other.pixels_.get() + to, pixels_.get() + from);
    }
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other)
        *this = Surface(other);
    return *this;
}

DevicePixel* Surface::Bits() {
    Hold(0, height_);
    revision_ = NewRevision();
    return pixels_.get();
}

const DevicePixel* Surface::Storage() {
    if (wrapped_ || packed_)
        Hold(0, height_);
    else if (!pixels_)
        pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
    return pixels_.get();
}

void Surface::Hold(int top, int bottom) {
    if (packed_) {
        Unpack();
        return;
    }
    if (wrapped_) {
        pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
        for (int y = 0; y < DeviceHeight(); ++y)
            for (int x = 0; x < DeviceWidth(); x = WrappedRunEnd(x))
                std::copy(WrappedAt(x, y), WrappedAt(x, y) + (WrappedRunEnd(x) - x),
                          pixels_.get() + DeviceIndex(x, y));
        wrapped_ = nullptr;
        stripWidth_ = 0;
        return;
    }
    // One row more on either side than drawn into, so that a window smoothing the picture
    // at its band's edge reads the uniform colour, not unwritten memory.
    top = std::max(0, top - 1);
    bottom = std::min(height_, bottom + 1);
    if (top >= bottom || HoldsRows(top, bottom))
        return;
    if (!pixels_)
        pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
    // The rows between the bands it meets are filled; the bands it meets become one.
    std::vector<Rows> held;
    held.reserve(held_.size() + 1);
    Rows joined{top, bottom};
    int filledTo = top;
    for (const Rows& band : held_) {
        if (band.bottom < top || band.top > bottom) {
            held.push_back(band);
            continue;
        }
        if (band.top > filledTo)
            FillDeviceRows(filledTo * scale_, band.top * scale_, uniform_);
        filledTo = std::max(filledTo, band.bottom);
        joined = {std::min(joined.top, band.top), std::max(joined.bottom, band.bottom)};
    }
    if (bottom > filledTo)
        FillDeviceRows(filledTo * scale_, bottom * scale_, uniform_);
    held.insert(std::find_if(held.begin(), held.end(),
                             [&](const Rows& band) { return band.top > joined.top; }),
                joined);
    held_ = std::move(held);
}

const DevicePixel* Surface::WrappedAt(int x, int y) const {
    if (!stripWidth_)
        return wrapped_ + DeviceIndex(x, y);
    const int strip = x / stripWidth_;
    return wrapped_ +
           static_cast<std::size_t>(strip) * static_cast<std::size_t>(stripWidth_) *
               static_cast<std::size_t>(DeviceHeight()) +
           static_cast<std::size_t>(y) * static_cast<std::size_t>(stripWidth_) +
           static_cast<std::size_t>(x - strip * stripWidth_);
}

int Surface::WrappedRunEnd(int x) const {
    return stripWidth_ ? (x / stripWidth_ + 1) * stripWidth_ : DeviceWidth();
}

void Surface::FillDeviceRows(int top, int bottom, DevicePixel pixel) {
    DevicePixel* const begin = pixels_.get() + DeviceIndex(0, top);
    DevicePixel* const end = pixels_.get() + DeviceIndex(0, bottom);
    // Rows first held since the memory went back to the system fault in page by page as they
    // are filled, which at a large size costs more than the filling: the system is asked for
    // the whole stretch at once. Where it cannot, the fill below faults them in as before.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) & ~(page - 1);
    if (to > from + 16 * page)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    std::fill(begin, end, pixel);
}

void Surface::FillRect(const Rect& rect, Colour colour) {
    const Rect r = Intersect(rect, ClipRect());
    if (r.Empty())
        return;
    if constexpr (kKeepsPixels)
        Fill(r, kOpaque | colour);
    MarkDirty(r);
}

void Surface::Clear(Colour colour) {
    // The storage stays where it is, for a window that shows it; only its pages go back to the
    // system, and come back as zeros when a drawing first writes them again. The stock's band
    // goes back too: at a large size it alone is megabytes, and taking it again costs far less
    // than a frame.
    if (pixels_) {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(pixels_.get());
        for (const Rows& band : held_) {
            const std::uintptr_t begin =
                (start + DeviceIndex(0, band.top * scale_) * sizeof(DevicePixel) + page - 1) &
                ~(page - 1);
            const std::uintptr_t end =
                (start + DeviceIndex(0, band.bottom * scale_) * sizeof(DevicePixel)) & ~(page - 1);
            if (begin < end)
                ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
        }
    }
    wrapped_ = nullptr;
    stripWidth_ = 0;
    packed_.reset();
    uniform_ = kOpaque | colour;
    held_.clear();
    MarkDirty(ClipRect());
}

void Surface::Fill(const Rect& r, DevicePixel pixel) {
    // Filled whole before it ever stored a row, the picture stays one colour without memory.
    // Once it has memory it keeps drawing there, so that a picture in use, once whole, copies
    // and fills stored rows only.
    if (r == ClipRect() && !pixels_) {
        wrapped_ = nullptr;
        stripWidth_ = 0;
        packed_.reset();
        uniform_ = pixel;
        held_.clear();
        return;
    }
    const auto width = static_cast<std::ptrdiff_t>(r.Width() * scale_);
    const auto fillRows = [&](int top, int bottom) {
        for (int y = top * scale_; y < bottom * scale_; ++y)
            std::fill_n(pixels_.get() + DeviceIndex(r.left * scale_, y), width, pixel);
    };
    // Rows not stored already show the colour: only the stored ones are filled.
    if (pixel == uniform_ && !wrapped_ && !packed_) {
        for (const Rows& band : held_)
            if (const int top = std::max(band.top, r.top), bottom = std::min(band.bottom, r.bottom);
                top < bottom)
                fillRows(top, bottom);
        return;
    }
    Hold(r.top, r.bottom);
    fillRows(r.top, r.bottom);
}

void Surface::CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                       CopyMode mode) {
    assert(source.scale_ == scale_);
    Rect s;
    Rect d;
    if (!CutToBoth(dest, source, sourceRect, s, d))
        return;
    if constexpr (kKeepsPixels) {
        // After Hold: a wrapped picture copied into itself reads its own copy from then on.
        Hold(d.top, d.bottom);
        source.ReadRows(s, pixels_.get() + DeviceIndex(d.left * scale_, d.top * scale_),
                        DeviceWidth(), mode,
                        &source != this ? Into::Elsewhere
                        : d.top > s.top ? Into::ItselfMovingDown
                                        : Into::Itself);
    }
    MarkDirty(d);
}

void Surface::CopyOut(const Rect& part, DevicePixel* to, std::ptrdiff_t toStride) const {
    const Rect r = Intersect(part, ClipRect());
    if (r.Empty())
        return;
    ReadRows(r, to + (r.top - part.top) * scale_ * toStride + (r.left - part.left) * scale_,
             toStride, CopyMode::SRCCOPY, Into::Elsewhere);
}

void Surface::ReadRows(const Rect& s, DevicePixel* to, std::ptrdiff_t toStride, CopyMode mode,
                       Into into) const {
    const auto width = static_cast<std::size_t>(s.Width() * scale_);
    const int rows = s.Height() * scale_;
    if (packed_) {
        for (int i = 0; i < rows; ++i)
            CopyPackedRow(to + i * toStride, s.top * scale_ + i, s.left * scale_, s.right * scale_,
                          mode);
        return;
    }

    // Nearly every copy reads stored rows of one stretch each, a fixed step apart: the
    // rows of a picture's band, or a card of the sheet's strips.
    const DevicePixel* from = nullptr;
    std::ptrdiff_t fromStride = 0;
    if (stripWidth_) {
        if (WrappedRunEnd(s.left * scale_) >= s.right * scale_) {
            from = WrappedAt(s.left * scale_, s.top * scale_);
            fromStride = stripWidth_;
        }
    } else if (HoldsRows(s.top, s.bottom)) {
        from = (pixels_ ? pixels_.get() : wrapped_) + DeviceIndex(s.left * scale_, s.top * scale_);
        fromStride = DeviceWidth();
    }
    if (from && mode == CopyMode::SRCCOPY && into == Into::Elsewhere) {
        // Rows read here never overlap those written, and memcpy is the cheaper copy (by far
        // under the address sanitizer).
        for (int i = 0; i < rows; ++i)
            std::memcpy(to + i * toStride, from + i * fromStride, width * sizeof(DevicePixel));
        return;
    }

    const auto copyRun = [mode](DevicePixel* target, const DevicePixel* origin, std::size_t n) {
        if (mode == CopyMode::SRCCOPY)
            std::memmove(target, origin, n * sizeof(DevicePixel));
        else if (target > origin && target < origin + n)
            for (std::size_t x = n; x-- > 0;) // overlapping, moving right
                target[x] = origin[x] ^ kColourBits;
        else
            for (std::size_t x = 0; x < n; ++x)
                target[x] = origin[x] ^ kColourBits;
    };
    // Rows go bottom-up when a copy within one picture moves down, so no row is read after
    // it has been written; memmove takes care of overlap within a row.
    const bool bottomUp = into == Into::ItselfMovingDown;
    for (int i = 0; i < rows; ++i) {
        const int row = bottomUp ? rows - 1 - i : i;
        DevicePixel* target = to + row * toStride;
        if (from) {
            copyRun(target, from + row * fromStride, width);
            continue;
        }
        const int y = s.top * scale_ + row;
        if (stripWidth_) {
            // A row across strips: one stretch for each strip it crosses.
            for (int x = s.left * scale_; x < s.right * scale_;) {
                const int end = std::min(WrappedRunEnd(x), s.right * scale_);
                copyRun(target, WrappedAt(x, y), static_cast<std::size_t>(end - x));
                target += end - x;
                x = end;
            }
        } else if (const DevicePixel* sourceRow = DeviceRow(y)) {
            copyRun(target, sourceRow + s.left * scale_, width);
        } else {
            std::fill_n(target, width,
                        mode == CopyMode::SRCCOPY ? uniform_ : uniform_ ^ kColourBits);
        }
    }
}

bool Surface::CutToBoth(const Rect& dest, const Surface& source, const Rect& sourceRect, Rect& from,
                        Rect& to) const {
    const int dx = dest.left - sourceRect.left;
    const int dy = dest.top - sourceRect.top;
    from = Intersect(sourceRect, source.ClipRect());
    from = Intersect(from, Rect{dest.left - dx, dest.top - dy, dest.right - dx, dest.bottom - dy});
    from = Intersect(from, Rect{-dx, -dy, width_ - dx, height_ - dy});
    to = {from.left + dx, from.top + dy, from.right + dx, from.bottom + dy};
    return !from.Empty();
}

void Surface::SetPixel(int x, int y, Colour colour) {
    FillRect({x, y, x + 1, y + 1}, colour);
}

bool Surface::operator==(const Surface& other) const {
    if (width_ != other.width_ || height_ != other.height_ || scale_ != other.scale_)
        return false;
    if (stripWidth_ || other.stripWidth_ || packed_ || other.packed_) {
        for (int y = 0; y < DeviceHeight(); ++y)
            for (int x = 0; x < DeviceWidth(); ++x)
                if (DevicePixelAt(x, y) != other.DevicePixelAt(x, y))
                    return false;
        return true;
    }
    const auto width = static_cast<std::size_t>(DeviceWidth());
    for (int y = 0; y < DeviceHeight(); ++y) {
        const DevicePixel* mine = DeviceRow(y);
        const DevicePixel* theirs = other.DeviceRow(y);
        const auto all = [width](const DevicePixel* row, DevicePixel colour) {
            return std::all_of(row, row + width, [colour](DevicePixel p) { return p == colour; });
        };
        const bool same = mine && theirs ? std::equal(mine, mine + width, theirs)
                          : mine         ? all(mine, other.uniform_)
                          : theirs       ? all(theirs, uniform_)
                                         : uniform_ == other.uniform_;
        if (!same)
            return false;
    }
    return true;
}

DirtyRegion Surface::TakeDirtyRegion() {
    const DirtyRegion taken = dirty_;
    dirty_ = {};
    return taken;
}

void Surface::MarkChanged(const Rect& rect) {
    dirty_.Add(Intersect(rect, ClipRect()));
}

void Surface::MarkDirty(const Rect& rect) {
    dirty_.Add(rect);
    revision_ = NewRevision();
}

std::uint64_t Surface::NewRevision() {
    // Card sheets are drawn on threads of their own.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace platform
