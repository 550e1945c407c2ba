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
    // Wrapped and packed pixels are the card sheet's, never a redraw's.
    if (!kKeepsPixels || source.packed_ || wrapped_ || packed_) {
        CopyRect(d, source, s);
        return;
    }
    const int left = d.left * scale_;
    const int width = d.Width() * scale_;
    const int sourceLeft = s.left * scale_;
    // Device columns x to the returned end (from the copy's left) lie in one strip of either
    // picture.
    const auto stretchEnd = [&](int x, int end) {
        return std::min({end, RunEnd(left + x) - left, source.RunEnd(sourceLeft + x) - sourceLeft});
    };
    // The changed rows of one stretch, marked as one rectangle when the stretch ends.
    Rect changed{};
    for (int row = d.top; row < d.bottom; ++row) {
        int lo = width;
        int hi = 0;
        for (int k = 0; k < scale_; ++k) {
            const int y = row * scale_ + k;
            for (int x = 0; x < width;) {
                const int end = stretchEnd(x, width);
                int first = end - x;
                int last = 0;
                FindDifference(StoredAt(left + x, y), uniform_,
                               source.StoredAt(sourceLeft + x, y - dy * scale_), source.uniform_,
                               end - x, first, last);
                if (first < last) {
                    lo = std::min(lo, x + first);
                    hi = std::max(hi, x + last);
                }
                x = end;
            }
        }
        if (lo >= hi) {
            MarkDirty(changed);
            changed = {};
            continue;
        }
        const Rect written{d.left + lo / scale_, row, d.left + (hi + scale_ - 1) / scale_, row + 1};
        Hold(written);
        for (int k = 0; k < scale_; ++k) {
            const int y = row * scale_ + k;
            for (int x = lo; x < hi;) {
                const int end = stretchEnd(x, hi);
                DevicePixel* to = pixels_.get() + Offset(left + x, y);
                if (const DevicePixel* from = source.StoredAt(sourceLeft + x, y - dy * scale_))
                    std::memcpy(to, from, static_cast<std::size_t>(end - x) * 4);
                else
                    std::fill_n(to, end - x, source.uniform_);
                x = end;
            }
        }
        changed = Unite(changed, written);
    }
    MarkDirty(changed);
}

} // namespace platform
