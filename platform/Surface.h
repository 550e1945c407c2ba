// A picture of opaque 32-bit pixels 0xFFRRGGBB with the few canvas operations the table needs:
// fill a rectangle, copy a rectangle from another picture (plain or inverted), report the
// clip rectangle, and remember which parts changed so a window can repaint only those.
//
// A surface has a drawing scale of 1 or 2: it holds scale × scale device pixels for each of
// the game's pixels, while every rectangle, size and pixel read below is in the game's pixels.
//
// A picture costs no memory until it needs its own pixels: a new or wholly filled one is one
// colour, then only the bands of rows drawn into are stored (filling with that colour stores
// nothing new), each upright strip's apart for a picture kept in strips; a wrapped one reads
// pixels kept elsewhere (the program's card sheet) in place.
#pragma once

#include "platform/DirtyRegion.h"
#include "platform/Rect.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A colour as the game names it: 0xRRGGBB.
using Colour = std::uint32_t;
// A stored pixel: the colour with the top byte set, so the picture is opaque everywhere.
using DevicePixel = std::uint32_t;

constexpr Colour clGreen = 0x008000;
constexpr DevicePixel kOpaque = 0xFF000000;
constexpr DevicePixel kColourBits = 0x00FFFFFF;

enum class CopyMode {
    SRCCOPY,    // the source as it is
    NOTSRCCOPY, // every colour bit of the source inverted
};

class Surface {
public:
    Surface() = default;
    // All of one colour; memory is taken only for the rows a drawing first changes in part.
    // With stripWidth (of the game's pixels, dividing the width) the pixels are kept in upright
    // strips of that width, one strip's rows after the other, and a drawing takes memory only
    // in the strips it reaches: on a large table the cards and the stock are narrow columns of
    // a wide picture.
    Surface(int width, int height, Colour fill = 0, int scale = 1, int stripWidth = 0);
    // A read-only picture over DeviceWidth() × DeviceHeight() opaque pixels that outlive it:
    // nothing is copied and only what is drawn from is ever read. Drawing into it first gives
    // it a copy of its own. The pixels lie row by row, or with stripWidth (of the game's
    // pixels, dividing the width) in upright strips of that width, one strip's rows after the
    // other, so that what lies in one strip is read from one stretch of memory.
    static Surface Wrap(const DevicePixel* pixels, int width, int height, int scale,
                        int stripWidth = 0);
    // A read-only picture kept as runs of one pixel and stretches of differing ones, each row
    // of each upright strip of stripWidth (of the game's pixels) apart: a card sheet drawn for
    // a large table is mostly plain card and table, and takes a tenth of its size so. The
    // pixels lie row by row, `stride` device pixels apart, and are read only here. Drawing
    // into it first gives it every pixel of its own.
    static Surface Pack(const DevicePixel* pixels, int width, int height, int scale, int stripWidth,
                        std::ptrdiff_t stride);
    // The memory a packed picture takes; 0 for any other.
    std::size_t PackedBytes() const;
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&&) noexcept = default;
    Surface& operator=(Surface&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    Rect ClipRect() const { return {0, 0, width_, height_}; }

    void FillRect(const Rect& rect, Colour colour);
    // All of one colour again, as when new: the memory of its pixels goes back to the system
    // until a drawing needs it, while the storage stays in place for a window that shows it.
    void Clear(Colour colour);
    // Copies source's sourceRect onto dest, both of one size; cut off at either picture's edge.
    // Both pictures have the same scale.
    void CopyRect(const Rect& dest, const Surface& source, const Rect& sourceRect,
                  CopyMode mode = CopyMode::SRCCOPY);
    // The same picture as CopyRect gives, but only the pixels that differ are written and
    // marked changed: for a redraw that mostly repeats what the picture shows. It reads both
    // pictures' pixels in the rectangle, which costs far less than a window repainting them.
    void CopyChanges(const Rect& dest, const Surface& source, const Rect& sourceRect);

    // The device pixels of `part` (of the game's pixels) written into memory outside any
    // picture, row after row `toStride` device pixels apart, from `to` for part's top left
    // on; whatever of part lies outside the picture is left unwritten.
    void CopyOut(const Rect& part, DevicePixel* to, std::ptrdiff_t toStride) const;

    // The colour of the game's pixel (x, y).
    Colour Pixel(int x, int y) const { return DevicePixelAt(x * scale_, y * scale_) & kColourBits; }
    void SetPixel(int x, int y, Colour colour);
    bool operator==(const Surface& other) const;

    // The picture in device pixels: DeviceWidth() × DeviceHeight() of them.
    int DeviceWidth() const { return width_ * scale_; }
    int DeviceHeight() const { return height_ * scale_; }
    DevicePixel DevicePixelAt(int x, int y) const {
        if (packed_)
            return PackedAt(x, y);
        const DevicePixel* stored = StoredAt(x, y);
        return stored ? *stored : uniform_;
    }
    // Every pixel stored, for filling the picture from outside: rows of DeviceWidth() pixels,
    // or for a picture kept in strips each strip's rows in turn. Every pixel written must keep
    // kOpaque set.
    DevicePixel* Bits();

    // The parts of the picture that hold memory of their own, in the game's pixels: for each
    // strip left to right, its bands of rows top to bottom. Everywhere else the picture is all
    // UniformPixel().
    std::vector<Rect> HeldParts() const;
    DevicePixel UniformPixel() const { return uniform_; }

    // The parts changed since the last call, in the game's pixels; the shell repaints just those.
    DirtyRegion TakeDirtyRegion();
    const DirtyRegion& Dirty() const { return dirty_; }
    // A part that shows otherwise on the window though nothing was drawn here: the window
    // composes it from other pictures, and repaints it as for a drawing.
    void MarkChanged(const Rect& rect);
    // A stamp that changes with every drawing into the picture and is never given to another
    // picture: whoever drew last and took the stamp knows the picture is as it left it.
    std::uint64_t Revision() const { return revision_; }

private:
    struct Rows {
        int top = 0;
        int bottom = 0;
    };
    // Where device pixel (x, y) lies in the stored or wrapped pixels: strip by strip, each
    // strip's rows one after the other.
    std::size_t Offset(int x, int y) const {
        const int strip = x / strip_;
        return (static_cast<std::size_t>(strip) * static_cast<std::size_t>(DeviceHeight()) +
                static_cast<std::size_t>(y)) *
                   static_cast<std::size_t>(strip_) +
               static_cast<std::size_t>(x - strip * strip_);
    }
    std::size_t DeviceCount() const {
        return static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight());
    }
    int StripCount() const { return strip_ ? DeviceWidth() / strip_ : 0; }
    // The end of the stretch that follows device column x in memory along its row.
    int RunEnd(int x) const { return (x / strip_ + 1) * strip_; }
    // Calls part(strip, piece) for each strip r reaches, with r cut to it (the game's pixels).
    template <typename Part> void ForEachStrip(const Rect& r, Part part) const {
        const int stripWidth = strip_ / scale_;
        for (int left = r.left; left < r.right;) {
            const int strip = left / stripWidth;
            const int right = std::min(r.right, (strip + 1) * stripWidth);
            part(strip, Rect{left, r.top, right, r.bottom});
            left = right;
        }
    }
    // The stored device pixel (x, y) and the stretch after it, or null when that part of the
    // row is all uniform_. Not for packed pictures.
    const DevicePixel* StoredAt(int x, int y) const {
        assert(!packed_);
        if (!HoldsRows(x / strip_, y / scale_, y / scale_ + 1))
            return nullptr;
        return (pixels_ ? pixels_.get() : wrapped_) + Offset(x, y);
    }
    // Whether one band of the strip holds all the rows top to bottom (of the game's pixels).
    bool HoldsRows(int strip, int top, int bottom) const {
        for (const Rows& band : held_[static_cast<std::size_t>(strip)])
            if (band.top <= top && bottom <= band.bottom)
                return true;
        return false;
    }
    // Every row of every strip held, as for pixels kept whole.
    void HoldEverything();
    // Whether every row of r (the game's pixels) is stored, in every strip it reaches.
    bool HoldsWhole(const Rect& r) const;
    // A plain copy of source's s onto d (of one size, within both pictures, pictures apart)
    // where each stores only part of its rectangle and both show one colour wherever they
    // store nothing.
    void CopyStoredParts(const Rect& d, const Surface& source, const Rect& s);
    void MarkDirty(const Rect& rect);
    // Cuts a copy of source's sourceRect onto dest down to what lies inside both pictures,
    // keeping the two aligned; false when nothing is left.
    bool CutToBoth(const Rect& dest, const Surface& source, const Rect& sourceRect, Rect& from,
                   Rect& to) const;
    struct Packed;
    DevicePixel PackedAt(int x, int y) const;
    // Where ReadRows writes: another picture or memory of no picture, or this very picture,
    // which a copy that moves down writes from its bottom row up.
    enum class Into { Elsewhere, Itself, ItselfMovingDown };
    // Writes the device pixels of s (within the picture) to `to`, rows toStride apart,
    // inverted or not; within one strip, and for every strip s reaches.
    void ReadRows(const Rect& s, DevicePixel* to, std::ptrdiff_t toStride, CopyMode mode,
                  Into into) const;
    void ReadStripRows(int strip, const Rect& s, DevicePixel* to, std::ptrdiff_t toStride,
                       CopyMode mode, Into into) const;
    // Copies device row y of the packed source, from x to end, to `to`, inverted or not.
    void CopyPackedRow(DevicePixel* to, int y, int x, int end, CopyMode mode) const;
    // Every pixel of a packed picture stored, as a plain picture of rows.
    void Unpack();
    // Makes the rows of r (the game's pixels, within the picture) writable in every strip it
    // reaches, with what they showed so far.
    void Hold(const Rect& r);
    void HoldStripRows(int strip, int top, int bottom);
    // Fills the device pixels of r with one stored pixel value.
    void Fill(const Rect& r, DevicePixel pixel);
    // Device rows top to bottom of one strip, one stretch of memory.
    void FillDeviceRows(int strip, int top, int bottom, DevicePixel pixel);
    // Writes the device pixels of r from `from`, rows fromStride apart.
    void WriteRows(const Rect& r, const DevicePixel* from, std::ptrdiff_t fromStride);

    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    // Taken unwritten, so that rows never drawn into cost no memory.
    std::unique_ptr<DevicePixel[]> pixels_;
    const DevicePixel* wrapped_ = nullptr;
    // The width of each upright strip of stored or wrapped pixels, in device pixels: the
    // picture's whole width for pixels kept in rows.
    int strip_ = 0;
    std::shared_ptr<const Packed> packed_;
    // Rows of the game's pixels outside every band of a strip's held_ are all uniform_ there.
    DevicePixel uniform_ = kOpaque;
    std::vector<std::vector<Rows>> held_; // for each strip, top to bottom, apart

    DirtyRegion dirty_;
    std::uint64_t revision_ = NewRevision();

    static std::uint64_t NewRevision();
};

} // namespace platform
