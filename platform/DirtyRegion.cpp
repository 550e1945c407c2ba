// Keeping a picture's changed parts as a few rectangles.
#include "platform/DirtyRegion.h"

namespace platform {

void DirtyRegion::Add(const Rect& added) {
    if (added.Empty())
        return;
    Rect rect = added;
    // Whatever the new one swallows goes, and it swallows whatever it overlaps for free; a
    // merged rectangle may reach others, so the search starts over after each merge.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < count_; ++i) {
            const Rect& other = rects_[i];
            if (other.Contains(rect))
                return;
            const Rect both = Unite(other, rect);
            if (both.Area() <= other.Area() + rect.Area() - Intersect(other, rect).Area()) {
                rect = both;
                Remove(i);
                merged = true;
                break;
            }
        }
    }
    if (count_ < kMostRects) {
        rects_[count_++] = rect;
        return;
    }
    int best = 0;
    long long leastGrowth = -1;
    for (int i = 0; i < count_; ++i) {
        const long long growth = Unite(rects_[i], rect).Area() - rects_[i].Area();
        if (leastGrowth < 0 || growth < leastGrowth) {
            best = i;
            leastGrowth = growth;
        }
    }
    rect = Unite(rects_[best], rect);
    Remove(best);
    Add(rect);
}

void DirtyRegion::AddOutside(const Rect& area, const Rect& cut) {
    Rect outside[4];
    for (int i = 0, n = Subtract(area, cut, outside); i < n; ++i)
        Add(outside[i]);
}

void DirtyRegion::Remove(int index) {
    rects_[index] = rects_[count_ - 1];
    --count_;
}

Rect DirtyRegion::Bounds() const {
    Rect bounds;
    for (const Rect& r : *this)
        bounds = Unite(bounds, r);
    return bounds;
}

long long DirtyRegion::Area() const {
    long long area = 0;
    for (const Rect& r : *this)
        area += r.Area();
    return area;
}

} // namespace platform
