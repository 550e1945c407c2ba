// Rectangles in the game's pixels, and the few things done with them.
#pragma once

#include <vector>

namespace platform {

// Left, top, right, bottom; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(Width()) * Height(); }
    bool Contains(const Rect& other) const {
        return other.Empty() || (other.left >= left && other.top >= top && other.right <= right &&
                                 other.bottom <= bottom);
    }
    bool operator==(const Rect&) const = default;
};

Rect Intersect(const Rect& a, const Rect& b);
Rect Unite(const Rect& a, const Rect& b);

// The parts of `from` outside `cut`: at most four rectangles (above, below, left, right), none
// overlapping. Returns how many it wrote to `parts`.
int Subtract(const Rect& from, const Rect& cut, Rect (&parts)[4]);

// Cuts `cut` out of every rectangle of `parts`: they cover what they covered but it, and still
// overlap nowhere if they did not.
void CutOut(std::vector<Rect>& parts, const Rect& cut);

} // namespace platform
