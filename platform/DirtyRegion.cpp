// Keeping a picture's changed parts as a few rectangles.
#include "platform/DirtyRegion.h"

#include <algorithm>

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

int Subtract(const Rect& from, const Rect& cut, Rect (&parts)[4]) {
    const Rect inside = Intersect(from, cut);
    if (inside.Empty()) {
        if (from.Empty())
            return 0;
        parts[0] = from;
        return 1;
    }
    int count = 0;
    const auto keep = [&](const Rect& r) {
        if (!r.Empty())
            parts[count++] = r;
    };
    keep({from.left, from.top, from.right, inside.top});
    keep({from.left, inside.bottom, from.right, from.bottom});
    keep({from.left, inside.top, inside.left, inside.bottom});
    keep({inside.right, inside.top, from.right, inside.bottom});
    return count;
}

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
