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

Surface::Surface(int width, int height, Colour fill, int scale, int stripWidth)
    : width_(width), height_(height), scale_(scale),
      strip_((stripWidth ? stripWidth : width) * scale), uniform_(kOpaque | fill),
      held_(static_cast<std::size_t>(StripCount())) {
    assert(stripWidth == 0 || width % stripWidth == 0);
}

Surface Surface::Wrap(const DevicePixel* pixels, int width, int height, int scale, int stripWidth) {
    Surface surface(width, height, 0, scale, stripWidth);
    surface.wrapped_ = pixels;
    surface.HoldEverything();
    return surface;
}

void Surface::HoldEverything() {
    held_.assign(static_cast<std::size_t>(StripCount()), {{0, height_}});
}

Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), scale_(other.scale_), wrapped_(other.wrapped_),
      strip_(other.strip_), packed_(other.packed_), uniform_(other.uniform_), held_(other.held_),
      dirty_(other.dirty_) {
    if (!other.pixels_)
        return;
    pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
    for (int strip = 0; strip < StripCount(); ++strip)
        for (const Rows& band : held_[static_cast<std::size_t>(strip)]) {
            const std::size_t from = Offset(strip * strip_, band.top * scale_);
            const std::size_t to = Offset(strip * strip_, band.bottom * scale_);
            std::copy(other.pixels_.get() + from, other.pixels_.get() + to, pixels_.get() + from);
        }
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other)
        *this = Surface(other);
    return *this;
}

DevicePixel* Surface::Bits() {
    Hold(ClipRect());
    revision_ = NewRevision();
    return pixels_.get();
}

std::vector<Rect> Surface::HeldParts() const {
    std::vector<Rect> parts;
    const int stripWidth = strip_ ? strip_ / scale_ : 0;
    for (int strip = 0; strip < StripCount(); ++strip)
        for (const Rows& band : held_[static_cast<std::size_t>(strip)])
            parts.push_back({strip * stripWidth, band.top, (strip + 1) * stripWidth, band.bottom});
    return parts;
}

void Surface::Hold(const Rect& r) {
    if (packed_) {
        Unpack();
        return;
    }
    if (wrapped_) {
        // Its own copy, in the same strips.
        pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
        std::copy(wrapped_, wrapped_ + DeviceCount(), pixels_.get());
        wrapped_ = nullptr;
        return;
    }
    if (r.Empty())
        return;
    if (!pixels_)
        pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
    ForEachStrip(r,
                 [&](int strip, const Rect& part) { HoldStripRows(strip, part.top, part.bottom); });
}

void Surface::HoldStripRows(int strip, int top, int bottom) {
    if (HoldsRows(strip, top, bottom))
        return;
    std::vector<Rows>& bands = held_[static_cast<std::size_t>(strip)];
    // The rows between the bands it meets are filled; the bands it meets become one.
    std::vector<Rows> held;
    held.reserve(bands.size() + 1);
    Rows joined{top, bottom};
    int filledTo = top;
    for (const Rows& band : bands) {
        if (band.bottom < top || band.top > bottom) {
            held.push_back(band);
            continue;
        }
        if (band.top > filledTo)
            FillDeviceRows(strip, filledTo * scale_, band.top * scale_, uniform_);
        filledTo = std::max(filledTo, band.bottom);
        joined = {std::min(joined.top, band.top), std::max(joined.bottom, band.bottom)};
    }
    if (bottom > filledTo)
        FillDeviceRows(strip, filledTo * scale_, bottom * scale_, uniform_);
    held.insert(std::find_if(held.begin(), held.end(),
                             [&](const Rows& band) { return band.top > joined.top; }),
                joined);
    bands = std::move(held);
}

void Surface::FillDeviceRows(int strip, int top, int bottom, DevicePixel pixel) {
    DevicePixel* const begin = pixels_.get() + Offset(strip * strip_, top);
    DevicePixel* const end = pixels_.get() + Offset(strip * strip_, bottom);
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
        for (int strip = 0; strip < StripCount(); ++strip)
            for (const Rows& band : held_[static_cast<std::size_t>(strip)]) {
                const std::uintptr_t begin =
                    (start + Offset(strip * strip_, band.top * scale_) * sizeof(DevicePixel) +
                     page - 1) &
                    ~(page - 1);
                const std::uintptr_t end =
                    (start + Offset(strip * strip_, band.bottom * scale_) * sizeof(DevicePixel)) &
                    ~(page - 1);
                if (begin < end)
                    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
            }
    }
    wrapped_ = nullptr;
    packed_.reset();
    uniform_ = kOpaque | colour;
    held_.assign(static_cast<std::size_t>(StripCount()), {});
    MarkDirty(ClipRect());
}

void Surface::Fill(const Rect& r, DevicePixel pixel) {
    // Filled whole before it ever stored a row, the picture stays one colour without memory.
    // Once it has memory it keeps drawing there, so that a picture in use, once whole, copies
    // and fills stored rows only.
    if (r == ClipRect() && !pixels_) {
        wrapped_ = nullptr;
        packed_.reset();
        uniform_ = pixel;
        held_.assign(static_cast<std::size_t>(StripCount()), {});
        return;
    }
    const auto fillRows = [&](const Rect& part) {
        const auto width = static_cast<std::ptrdiff_t>(part.Width() * scale_);
        for (int y = part.top * scale_; y < part.bottom * scale_; ++y)
            std::fill_n(pixels_.get() + Offset(part.left * scale_, y), width, pixel);
    };
    // Rows not stored already show the colour: only the stored ones are filled.
    if (pixel == uniform_ && !wrapped_ && !packed_) {
        ForEachStrip(r, [&](int strip, const Rect& part) {
            for (const Rows& band : held_[static_cast<std::size_t>(strip)])
                if (const int top = std::max(band.top, part.top),
                    bottom = std::min(band.bottom, part.bottom);
                    top < bottom)
                    fillRows({part.left, top, part.right, bottom});
        });
        return;
    }
    Hold(r);
    ForEachStrip(r, [&](int, const Rect& part) { fillRows(part); });
}

void Surface::CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                       CopyMode mode) {
    assert(source.scale_ == scale_);
    Rect s;
    Rect d;
    if (!CutToBoth(dest, source, sourceRect, s, d))
        return;
    if constexpr (kKeepsPixels) {
        if (&source != this && mode == CopyMode::SRCCOPY && source.uniform_ == uniform_ &&
            !HoldsWhole(d) && !source.HoldsWhole(s)) {
            CopyStoredParts(d, source, s);
            MarkDirty(d);
            return;
        }
        // After Hold: a wrapped picture copied into itself reads its own copy from then on.
        Hold(d);
        const int dx = d.left - s.left;
        const int dy = d.top - s.top;
        if (&source == this && dx != 0 && !Intersect(s, d).Empty()) {
            // Moved sideways over itself: strips written would be read after, so the part is
            // read whole first.
            const auto width = static_cast<std::ptrdiff_t>(s.Width() * scale_);
            std::vector<DevicePixel> part(static_cast<std::size_t>(width * s.Height() * scale_));
            ReadRows(s, part.data(), width, mode, Into::Elsewhere);
            WriteRows(d, part.data(), width);
        } else {
            const Into into = &source != this ? Into::Elsewhere
                              : dy > 0        ? Into::ItselfMovingDown
                                              : Into::Itself;
            ForEachStrip(d, [&](int, const Rect& part) {
                source.ReadRows({part.left - dx, part.top - dy, part.right - dx, part.bottom - dy},
                                pixels_.get() + Offset(part.left * scale_, part.top * scale_),
                                strip_, mode, into);
            });
        }
    }
    MarkDirty(d);
}

bool Surface::HoldsWhole(const Rect& r) const {
    bool whole = true;
    ForEachStrip(r, [&](int strip, const Rect& part) {
        whole = whole && HoldsRows(strip, part.top, part.bottom);
    });
    return whole;
}

void Surface::CopyStoredParts(const Rect& d, const Surface& source, const Rect& s) {
    // Wherever either picture stores nothing it shows the one colour both share: only what the
    // source stores, and what this picture stores already, is written, and the rest of d takes
    // no memory.
    const int dx = d.left - s.left;
    const int dy = d.top - s.top;
    std::vector<Rect> parts;
    for (const Rect& held : source.HeldParts())
        if (const Rect part = Intersect(held, s); !part.Empty())
            parts.push_back({part.left + dx, part.top + dy, part.right + dx, part.bottom + dy});
    const std::size_t fromSource = parts.size();
    for (const Rect& held : HeldParts()) {
        const Rect mine = Intersect(held, d);
        if (mine.Empty())
            continue;
        std::vector<Rect> rest{mine};
        for (std::size_t i = 0; i < fromSource && !rest.empty(); ++i)
            CutOut(rest, parts[i]);
        for (const Rect& part : rest)
            if (!part.Empty())
                parts.push_back(part);
    }
    for (const Rect& part : parts) {
        Hold(part);
        ForEachStrip(part, [&](int, const Rect& piece) {
            source.ReadRows({piece.left - dx, piece.top - dy, piece.right - dx, piece.bottom - dy},
                            pixels_.get() + Offset(piece.left * scale_, piece.top * scale_), strip_,
                            CopyMode::SRCCOPY, Into::Elsewhere);
        });
    }
}

void Surface::WriteRows(const Rect& r, const DevicePixel* from, std::ptrdiff_t fromStride) {
    ForEachStrip(r, [&](int, const Rect& part) {
        const auto width = static_cast<std::size_t>(part.Width() * scale_);
        const DevicePixel* row = from + (part.left - r.left) * scale_;
        for (int y = part.top * scale_; y < part.bottom * scale_; ++y, row += fromStride)
            std::memcpy(pixels_.get() + Offset(part.left * scale_, y), row,
                        width * sizeof(DevicePixel));
    });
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
    if (packed_) {
        for (int i = 0; i < s.Height() * scale_; ++i)
            CopyPackedRow(to + i * toStride, s.top * scale_ + i, s.left * scale_, s.right * scale_,
                          mode);
        return;
    }
    ForEachStrip(s, [&](int strip, const Rect& part) {
        ReadStripRows(strip, part, to + (part.left - s.left) * scale_, toStride, mode, into);
    });
}

void Surface::ReadStripRows(int strip, const Rect& s, DevicePixel* to, std::ptrdiff_t toStride,
                            CopyMode mode, Into into) const {
    const auto width = static_cast<std::size_t>(s.Width() * scale_);
    const int rows = s.Height() * scale_;
    // Nearly every copy reads stored rows of one stretch each, a fixed step apart: the
    // rows of a band, or a card of the sheet's strips.
    const DevicePixel* from =
        HoldsRows(strip, s.top, s.bottom)
            ? (pixels_ ? pixels_.get() : wrapped_) + Offset(s.left * scale_, s.top * scale_)
            : nullptr;
    if (from && mode == CopyMode::SRCCOPY && into == Into::Elsewhere) {
        // Rows read here never overlap those written, and memcpy is the cheaper copy (by far
        // under the address sanitizer).
        for (int i = 0; i < rows; ++i)
            std::memcpy(to + i * toStride, from + i * strip_, width * sizeof(DevicePixel));
        return;
    }

    const auto copyRun = [mode](DevicePixel* target, const DevicePixel* origin, std::size_t n) {
        if (mode == CopyMode::SRCCOPY)
            std::memmove(target, origin, n * sizeof(DevicePixel));
        else
            for (std::size_t x = 0; x < n; ++x)
                target[x] = origin[x] ^ kColourBits;
    };
    // Rows go bottom-up when a copy within one picture moves down, so no row is read after
    // it has been written; a copy within one picture never moves sideways over itself here.
    const bool bottomUp = into == Into::ItselfMovingDown;
    for (int i = 0; i < rows; ++i) {
        const int row = bottomUp ? rows - 1 - i : i;
        DevicePixel* target = to + row * toStride;
        if (const DevicePixel* stored =
                from ? from + row * strip_ : StoredAt(s.left * scale_, s.top * scale_ + row))
            copyRun(target, stored, width);
        else
            std::fill_n(target, width,
                        mode == CopyMode::SRCCOPY ? uniform_ : uniform_ ^ kColourBits);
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
    if (packed_ || other.packed_) {
        for (int y = 0; y < DeviceHeight(); ++y)
            for (int x = 0; x < DeviceWidth(); ++x)
                if (DevicePixelAt(x, y) != other.DevicePixelAt(x, y))
                    return false;
        return true;
    }
    const auto all = [](const DevicePixel* run, std::size_t n, DevicePixel colour) {
        return std::all_of(run, run + n, [colour](DevicePixel p) { return p == colour; });
    };
    // Stretch by stretch, each lying in one strip of either picture.
    for (int y = 0; y < DeviceHeight(); ++y)
        for (int x = 0; x < DeviceWidth();) {
            const int end = std::min(RunEnd(x), other.RunEnd(x));
            const auto n = static_cast<std::size_t>(end - x);
            const DevicePixel* mine = StoredAt(x, y);
            const DevicePixel* theirs = other.StoredAt(x, y);
            const bool same = mine && theirs ? std::equal(mine, mine + n, theirs)
                              : mine         ? all(mine, n, other.uniform_)
                              : theirs       ? all(theirs, n, uniform_)
                                             : uniform_ == other.uniform_;
            if (!same)
                return false;
            x = end;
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
