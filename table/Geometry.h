// Where things are: the card sheet's cells, the table's cells and the stock band, in pixels.
#pragma once

#include "game/Card.h"
#include "platform/Surface.h"

namespace table {

using platform::Rect;

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kTableLeft = 20;
constexpr int kTableTop = 20;
constexpr int kMaxRowPitch = kCardHeight;

// The form's client area, and its outer size with the frame, caption and menu bar we fix.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 500;
constexpr int kOuterWidth = 616;
constexpr int kOuterHeight = 558;

// The card sheet: 13 faces a row, one row a suit; column 13 holds the back and the green patch.
constexpr int kSheetWidth = 994;
constexpr int kSheetHeight = 384;
constexpr Rect kBackCell{923, 0, 994, 96};
constexpr Rect kGreenPatchCell{923, 288, 994, 384};

constexpr Rect FaceCell(int code) {
    const int rank = game::RankOf(code);
    const int suit = game::SuitOf(code);
    return {kCardWidth * rank, kCardHeight * suit, kCardWidth * rank + kCardWidth,
            kCardHeight * suit + kCardHeight};
}

// A card-sized rectangle with its top-left corner at (x, y).
constexpr Rect CardRect(int x, int y) {
    return {x, y, x + kCardWidth, y + kCardHeight};
}

// The stock: the green patch under the pile, and back u (1, 2, ...) 5 pixels left of the last.
constexpr int kStockPatchLeft = 435;
constexpr int StockBackLeft(int u) {
    return 500 - 5 * u;
}
constexpr int StockTop(int outerHeight) {
    return outerHeight - 200;
}
// A new game always shows this many backs, whatever the game.
constexpr int kNewGameBacks = 13;

} // namespace table
