// A full redraw as the layers it lays on bare table, in order: the cards, then the stock. Two
// plans side by side tell where their pictures can differ, so that a redraw after a small
// change draws again, and the screen takes again, only there.
#pragma once

#include "game/Card.h"
#include "platform/DirtyRegion.h"
#include "platform/Surface.h"

#include <array>
#include <vector>

namespace table {

// The point of the table a picture's top left corner shows.
struct Origin {
    int left = 0;
    int top = 0;
};

// One copy from the card sheet: its place on the table, its cell in the sheet, and whether it
// shows inverted.
struct Layer {
    platform::Rect dest;
    platform::Rect source;
    platform::CopyMode mode = platform::CopyMode::SRCCOPY;
    bool operator==(const Layer&) const = default;
};

// The part of `cell` that shows at `part` (within `place`) when the cell is laid at `place`.
platform::Rect CellPart(const platform::Rect& place, const platform::Rect& cell,
                        const platform::Rect& part);

// Copies `cell` of `sheet`, laid at `place` (of the same size), onto `image` only where it falls
// within `area`.
void CopyCellPart(platform::Surface& image, const platform::Rect& place,
                  const platform::Surface& sheet, const platform::Rect& cell,
                  const platform::Rect& area,
                  platform::CopyMode mode = platform::CopyMode::SRCCOPY);

class RedrawPlan {
public:
    void AddCard(const Layer& layer) { cards_[cardCount_++] = layer; }
    void AddStock(const Layer& layer) { stock_[stockCount_++] = layer; }
    int CardCount() const { return cardCount_; }
    // Whether any of the stock's layers lies over part of `area`.
    bool StockMeets(const platform::Rect& area) const;

    // Lays every layer on `image`, from the sheet, where it falls within `area`; what lies
    // under them there is left as it was. The image's top left corner shows the table's point
    // `origin`: a strip of the table is composed in a picture of the strip's size.
    void Draw(platform::Surface& image, const platform::Surface& sheet, const platform::Rect& area,
              const Origin& origin = {}) const;
    // Adds to `region` every place within `within` where this plan's picture and `other`'s
    // can differ: each layer that is not the same in both, where it lies in either.
    void AddDifferences(const RedrawPlan& other, const platform::Rect& within,
                        platform::DirtyRegion& region) const;

    // Calls place(part) with the part of each layer's place that lies within `within`, where
    // any does.
    template <typename Place> void ForEachPlace(const platform::Rect& within, Place place) const {
        const auto each = [&](const Layer* begin, const Layer* end) {
            for (const Layer* layer = begin; layer != end; ++layer)
                if (const platform::Rect part = platform::Intersect(layer->dest, within);
                    !part.Empty())
                    place(part);
        };
        each(cards_.data(), cards_.data() + cardCount_);
        each(stock_.data(), stock_.data() + stockCount_);
    }
    // Calls bare(part) for each part of `area` that no layer covers: where the plan shows bare
    // table.
    template <typename Bare> void ForEachBarePart(const platform::Rect& area, Bare bare) const {
        std::vector<platform::Rect> parts{area};
        ForEachPlace(area, [&](const platform::Rect& place) { platform::CutOut(parts, place); });
        for (const platform::Rect& part : parts)
            bare(part);
    }
    // Adds to `region` where each layer lies, within `within`.
    void AddPlaces(const platform::Rect& within, platform::DirtyRegion& region) const {
        AddDifferences(RedrawPlan{}, within, region);
    }

    bool operator==(const RedrawPlan& other) const;

private:
    // A card in every cell at most; the stock is its green patch and a back for each group.
    std::array<Layer, game::kDeckSize> cards_{};
    std::array<Layer, 1 + game::kDeckSize> stock_{};
    int cardCount_ = 0;
    int stockCount_ = 0;
};

} // namespace table
