// Copying only the pixels that differ, so that a redraw which mostly repeats the picture on
// the screen changes, and has the window repaint, only what is new.
#include "platform/DrawsPixels.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace platform {

namespace {

// Runs of this many pixels are compared at once while looking for a row's first and last
// difference.
constexpr int kRun = 64;

// The first and one past the last of the n pixels where a and b differ; a row that is not
// stored is all `uniform`. Leaves [lo, hi) alone when they are the same.
void FindDifference(const DevicePixel* a, DevicePixel uniformA, const DevicePixel* b,
                    DevicePixel uniformB, int n, int& lo, int& hi) {
    if (!a && !b) {
        if (uniformA != uniformB) {
            lo = 0;
            hi = n;
        }
        return;
    }
    if (!a) {
        std::swap(a, b);
        std::swap(uniformA, uniformB);
    }
    const auto runDiffers = [&](int x, int count) {
        if (b)
            return std::memcmp(a + x, b + x, static_cast<std::size_t>(count) * 4) != 0;
        return std::any_of(a + x, a + x + count, [&](DevicePixel p) { return p != uniformB; });
    };
    // Most rows of a redraw are what the screen shows: one comparison settles them.
    if (!runDiffers(0, n))
        return;
    const auto differs = [&](int x) { return b ? a[x] != b[x] : a[x] != uniformB; };
    int first = 0;
    while (!runDiffers(first, std::min(kRun, n - first)))
        first += kRun;
    while (!differs(first))
        ++first;
    int end = n;
    while (end - kRun > first && !runDiffers(end - kRun, kRun))
        end -= kRun;
    while (!differs(end - 1))
        --end;
    lo = std::min(lo, first);
    hi = std::max(hi, end);
}

} // namespace

void Surface::CopyChanges(const Rect& dest, const Surface& source, const Rect& sourceRect) {
    assert(source.scale_ == scale_ && &source != this);
    Rect s;
    Rect d;
    if (!CutToBoth(dest, source, sourceRect, s, d))
        return;
    const int dy = d.top - s.top;
    // Strips, wrapped and packed pixels are the card sheet's, never a redraw's.
    if (!kKeepsPixels || source.stripWidth_ || source.packed_ || wrapped_ || packed_) {
        CopyRect(d, source, s);
        return;
    }
    const int left = d.left * scale_;
    const int width = d.Width() * scale_;
    const int sourceLeft = s.left * scale_;
    // The changed rows of one stretch, marked as one rectangle when the stretch ends.
    Rect changed{};
    for (int row = d.top; row < d.bottom; ++row) {
        int lo = width;
        int hi = 0;
        for (int k = 0; k < scale_; ++k) {
            const int y = row * scale_ + k;
            const DevicePixel* mine = DeviceRow(y);
            const DevicePixel* theirs = source.DeviceRow(y - dy * scale_);
            FindDifference(mine ? mine + left : nullptr, uniform_,
                           theirs ? theirs + sourceLeft : nullptr, source.uniform_, width, lo, hi);
        }
        if (lo >= hi) {
            MarkDirty(changed);
            changed = {};
            continue;
        }
        Hold(row, row + 1);
        for (int k = 0; k < scale_; ++k) {
            const int y = row * scale_ + k;
            DevicePixel* to = pixels_.get() + DeviceIndex(left + lo, y);
            if (const DevicePixel* from = source.DeviceRow(y - dy * scale_))
                std::memcpy(to, from + sourceLeft + lo, static_cast<std::size_t>(hi - lo) * 4);
            else
                std::fill_n(to, hi - lo, source.uniform_);
        }
        changed = Unite(
            changed, Rect{d.left + lo / scale_, row, d.left + (hi + scale_ - 1) / scale_, row + 1});
    }
    MarkDirty(changed);
}

} // namespace platform
