// What changed in a picture since a window last looked: a few rectangles, so that cards far
// apart on the table repaint apart instead of as the one rectangle around them all.
#pragma once

#include "platform/Rect.h"

#include <array>

namespace platform {

class DirtyRegion {
public:
    // Enough for a frame of five flying cards, each with its old and its new place.
    static constexpr int kMostRects = 16;

    // Rectangles that overlap merge when the merged one is no larger than the two were; past
    // kMostRects the new one merges with whichever grows least by it.
    void Add(const Rect& rect);
    // Adds the parts of `area` outside `cut`.
    void AddOutside(const Rect& area, const Rect& cut);
    bool Empty() const { return count_ == 0; }
    Rect Bounds() const;
    long long Area() const;
    const Rect* begin() const { return rects_.data(); }
    const Rect* end() const { return rects_.data() + count_; }

private:
    void Remove(int index);

    std::array<Rect, kMostRects> rects_{};
    int count_ = 0;
};

} // namespace platform
