// Laying a redraw's layers, and where two redraws differ.
#include "table/RedrawPlan.h"

#include <algorithm>

namespace table {

namespace {

// Turns table coordinates into image coordinates; the size is unchanged. With an origin of (0,
// 48), a rectangle from row 60 to 70 lands on rows 12 to 22.
platform::Rect Moved(const platform::Rect& r, const Origin& origin) {
    return {r.left - origin.left, r.top - origin.top, r.right - origin.left, r.bottom - origin.top};
}

void DrawLayers(const Layer* begin, const Layer* end, platform::Surface& image,
                const platform::Surface& sheet, const platform::Rect& area, const Origin& origin) {
    // The area and each layer's place must shift by the same origin, as they are intersected in
    // image coordinates; the source cell stays in sheet coordinates.
    const platform::Rect inImage = Moved(area, origin);
    for (const Layer* layer = begin; layer != end; ++layer)
        CopyCellPart(image, Moved(layer->dest, origin), sheet, layer->source, inImage, layer->mode);
}

// Layers at one index are drawn in one order in both lists, so a pixel that no differing
// layer covers is covered by the same layers, in the same order, in both pictures.
void AddDifferingLayers(const Layer* mine, int myCount, const Layer* theirs, int theirCount,
                        const platform::Rect& within, platform::DirtyRegion& region) {
    // Runs to the longer count, so layers past the shorter list's end count as differing: with 3
    // against 5, indexes 3 and 4 come from the longer list alone.
    for (int i = 0; i < std::max(myCount, theirCount); ++i) {
        if (i < myCount && i < theirCount && mine[i] == theirs[i])
            continue;
        // A layer that moved changes the picture at both its places: one has to lose it, the other
        // to gain it.
        if (i < myCount)
            region.Add(platform::Intersect(mine[i].dest, within));
        if (i < theirCount)
            region.Add(platform::Intersect(theirs[i].dest, within));
    }
}

} // namespace

platform::Rect CellPart(const platform::Rect& place, const platform::Rect& cell,
                        const platform::Rect& part) {
    // The offset from table to sheet. With place.left 100 and cell.left 71, dx is -29, so a part
    // spanning 110 to 120 reads the sheet from 81 to 91.
    const int dx = cell.left - place.left;
    const int dy = cell.top - place.top;
    return {part.left + dx, part.top + dy, part.right + dx, part.bottom + dy};
}

void CopyCellPart(platform::Surface& image, const platform::Rect& place,
                  const platform::Surface& sheet, const platform::Rect& cell,
                  const platform::Rect& area, platform::CopyMode mode) {
    const platform::Rect part = platform::Intersect(place, area);
    if (part.Empty())
        return;
    image.CopyRect(part, sheet, CellPart(place, cell, part), mode);
}

void RedrawPlan::Draw(platform::Surface& image, const platform::Surface& sheet,
                      const platform::Rect& area, const Origin& origin) const {
    DrawLayers(cards_.data(), cards_.data() + cardCount_, image, sheet, area, origin);
    DrawLayers(stock_.data(), stock_.data() + stockCount_, image, sheet, area, origin);
}

void RedrawPlan::AddDifferences(const RedrawPlan& other, const platform::Rect& within,
                                platform::DirtyRegion& region) const {
    // Cards and stock are compared apart, so that one more card does not shift the stock's indexes
    // and mark its unchanged layers as differing.
    AddDifferingLayers(cards_.data(), cardCount_, other.cards_.data(), other.cardCount_, within,
                       region);
    AddDifferingLayers(stock_.data(), stockCount_, other.stock_.data(), other.stockCount_, within,
                       region);
}

bool RedrawPlan::StockMeets(const platform::Rect& area) const {
    return std::any_of(stock_.data(), stock_.data() + stockCount_, [&](const Layer& layer) {
        return !platform::Intersect(layer.dest, area).Empty();
    });
}

bool RedrawPlan::operator==(const RedrawPlan& other) const {
    // Only the filled entries count. Passing both ends compares the lengths too, so 3 cards never
    // equal 4, and the same layers in another order differ.
    return std::equal(cards_.data(), cards_.data() + cardCount_, other.cards_.data(),
                      other.cards_.data() + other.cardCount_) &&
           std::equal(stock_.data(), stock_.data() + stockCount_, other.stock_.data(),
                      other.stock_.data() + other.stockCount_);
}

} // namespace table
