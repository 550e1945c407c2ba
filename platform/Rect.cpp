// Intersections, unions and differences of rectangles.
#include "platform/Rect.h"

#include <algorithm>

namespace platform {

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Rectangles apart leave crossed edges: {0,0,2,2} and {5,0,7,2} give {5,0,2,2}. Such results
    // become the zero Rect, so they compare equal.
    return r.Empty() ? Rect{} : r;
}

Rect Unite(const Rect& a, const Rect& b) {
    // Skipping empties lets a union start from a zero Rect without stretching to the origin.
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

int Subtract(const Rect& from, const Rect& cut, Rect (&parts)[4]) {
    const Rect inside = Intersect(from, cut);
    // The edges of inside are zeros here, useless for the splitting below.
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
    // Only these two span the full width, so no corner is covered twice: {0,0,10,10} less
    // {2,3,5,6} leaves {0,0,10,3}, {0,6,10,10}, {0,3,2,6}, {5,3,10,6}.
    keep({from.left, from.top, from.right, inside.top});
    keep({from.left, inside.bottom, from.right, from.bottom});
    keep({from.left, inside.top, inside.left, inside.bottom});
    keep({inside.right, inside.top, from.right, inside.bottom});
    return count;
}

void CutOut(std::vector<Rect>& parts, const Rect& cut) {
    // Gathered apart, since one part may become none or up to four while parts is still being
    // read.
    std::vector<Rect> left;
    left.reserve(parts.size());
    for (const Rect& part : parts) {
        Rect around[4];
        for (int i = 0, n = Subtract(part, cut, around); i < n; ++i)
            left.push_back(around[i]);
    }
    parts.swap(left);
}

} // namespace platform
