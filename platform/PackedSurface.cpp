// Packed pictures: each strip's rows as runs of one pixel and stretches of differing pixels.
#include "platform/Surface.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <cwchar>
#include <vector>

namespace platform {

namespace {

// A word of length << 1, its low bit set for a stretch: then `length` pixels follow, else one
// pixel repeated `length` times.
constexpr std::uint32_t kStretch = 1;
// Fewer equal pixels than this are kept in a stretch: a run costs two words.
constexpr int kShortestRun = 3;

// `count` pixels of one value. glibc's wmemset fills four-byte units with the widest stores
// the processor has, where a plain loop is built for the oldest processors' narrow ones.
void FillPixels(DevicePixel* to, std::size_t count, DevicePixel pixel) {
    static_assert(sizeof(wchar_t) == sizeof(DevicePixel));
    if (count < 16) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = pixel;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(to), static_cast<wchar_t>(pixel), count);
}

// Writes the `width` pixels a strip's row packs, from its first word on; returns the end.
DevicePixel* CopyWholeRow(DevicePixel* to, const std::uint32_t* word, int width) {
    DevicePixel* const end = to + width;
    while (to < end) {
        const std::uint32_t head = *word;
        const auto length = static_cast<int>(head >> 1);
        if (head & kStretch) {
            // Mostly the few pixels of an edge: copied in place rather than by a call.
            for (int i = 0; i < length; ++i)
                to[i] = word[1 + i];
            word += 1 + length;
        } else {
            FillPixels(to, static_cast<std::size_t>(length), word[1]);
            word += 2;
        }
        to += length;
    }
    return to;
}

} // namespace

struct Surface::Packed {
    int stripWidth = 0; // in device pixels
    std::vector<std::uint32_t> words;
    // Where each strip's device row starts in words: strip × device height + row.
    std::vector<std::uint32_t> starts;
};

Surface Surface::Pack(const DevicePixel* pixels, int width, int height, int scale, int stripWidth,
                      std::ptrdiff_t stride) {
    assert(stripWidth > 0 && width % stripWidth == 0);
    Surface surface(width, height, 0, scale);
    auto packed = std::make_shared<Packed>();
    packed->stripWidth = stripWidth * scale;
    const int rows = surface.DeviceHeight();
    const int strips = width / stripWidth;
    packed->starts.resize(static_cast<std::size_t>(strips) * static_cast<std::size_t>(rows));
    std::vector<std::uint32_t>& words = packed->words;
    for (int strip = 0; strip < strips; ++strip)
        for (int y = 0; y < rows; ++y) {
            packed->starts[static_cast<std::size_t>(strip) * static_cast<std::size_t>(rows) +
                           static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(words.size());
            const DevicePixel* row = pixels + y * stride + strip * packed->stripWidth;
            const int n = packed->stripWidth;
            int stretchStart = -1;
            const auto endStretch = [&](int at) {
                if (stretchStart < 0)
                    return;
                words.push_back(static_cast<std::uint32_t>(at - stretchStart) << 1 | kStretch);
                words.insert(words.end(), row + stretchStart, row + at);
                stretchStart = -1;
            };
            for (int x = 0; x < n;) {
                int run = 1;
                while (x + run < n && row[x + run] == row[x])
                    ++run;
                if (run >= kShortestRun) {
                    endStretch(x);
                    words.push_back(static_cast<std::uint32_t>(run) << 1);
                    words.push_back(row[x]);
                } else if (stretchStart < 0) {
                    stretchStart = x;
                }
                x += run;
            }
            endStretch(n);
        }
    words.shrink_to_fit();
    surface.packed_ = std::move(packed);
    surface.HoldEverything();
    return surface;
}

std::size_t Surface::PackedBytes() const {
    if (!packed_)
        return 0;
    return (packed_->words.size() + packed_->starts.size()) * sizeof(std::uint32_t);
}

void Surface::CopyPackedRow(DevicePixel* to, int y, int x, int end, CopyMode mode) const {
    const int stripWidth = packed_->stripWidth;
    const DevicePixel flip = mode == CopyMode::NOTSRCCOPY ? kColourBits : 0;
    while (x < end) {
        const int strip = x / stripWidth;
        const int stripLeft = strip * stripWidth;
        const int stop = std::min(end, stripLeft + stripWidth);
        const std::uint32_t* word =
            packed_->words.data() + packed_->starts[static_cast<std::size_t>(strip) *
                                                        static_cast<std::size_t>(DeviceHeight()) +
                                                    static_cast<std::size_t>(y)];
        if (x == stripLeft && stop == stripLeft + stripWidth && !flip) {
            // The whole row of the strip, as nearly every card drawn from the sheet takes.
            to = CopyWholeRow(to, word, stripWidth);
            x = stop;
            continue;
        }
        // Walks the strip's row from its left edge to x, then writes until stop.
        for (int at = stripLeft; at < stop;) {
            const int length = static_cast<int>(*word >> 1);
            const bool stretch = (*word & kStretch) != 0;
            const int from = std::max(at, x);
            const int until = std::min(at + length, stop);
            if (from < until) {
                const auto count = static_cast<std::size_t>(until - from);
                if (!stretch)
                    FillPixels(to, count, word[1] ^ flip);
                else if (flip)
                    std::transform(word + 1 + (from - at), word + 1 + (until - at), to,
                                   [flip](DevicePixel p) { return p ^ flip; });
                else
                    std::memcpy(to, word + 1 + (from - at), count * sizeof(DevicePixel));
                to += count;
            }
            word += stretch ? 1 + length : 2;
            at += length;
        }
        x = stop;
    }
}

DevicePixel Surface::PackedAt(int x, int y) const {
    DevicePixel pixel = 0;
    CopyPackedRow(&pixel, y, x, x + 1, CopyMode::SRCCOPY);
    return pixel;
}

void Surface::Unpack() {
    pixels_ = std::make_unique_for_overwrite<DevicePixel[]>(DeviceCount());
    for (int y = 0; y < DeviceHeight(); ++y)
        CopyPackedRow(pixels_.get() + Offset(0, y), y, 0, DeviceWidth(), CopyMode::SRCCOPY);
    packed_.reset();
    HoldEverything();
}

} // namespace platform
