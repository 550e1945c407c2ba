// Where things are: the card sheet's cells, the table's cells and the stock band, in pixels.
#pragma once

#include "game/Card.h"
#include "game/TableCells.h"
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

// A table cell's card, rows pitch pixels apart, the table's top-left corner at (left, top).
constexpr int ColumnLeft(int column, int left = kTableLeft) {
    return left + kCardWidth * column;
}
constexpr int RowTop(int row, int pitch, int top = kTableTop) {
    return top + pitch * row;
}
constexpr Rect CellRect(game::Cell cell, int pitch, int left = kTableLeft, int top = kTableTop) {
    return CardRect(ColumnLeft(cell.column, left), RowTop(cell.row, pitch, top));
}

// The stock: the green patch under the pile, and back u (1, 2, ...) 5 pixels left of the last;
// the top back is back u for u backs.
constexpr int kStockPatchLeft = 435;
constexpr int StockBackLeft(int u) {
    return 500 - 5 * u;
}
constexpr int StockTop(int outerHeight) {
    return outerHeight - 200;
}
constexpr Rect StockBackRect(int u, int outerHeight) {
    return CardRect(StockBackLeft(u), StockTop(outerHeight));
}

// Whether (x, y) lies strictly inside: a card's left-most pixel column and top row take no
// clicks.
constexpr bool StrictlyInside(const Rect& rect, int x, int y) {
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}
// A new game always shows this many backs, whatever the game.
constexpr int kNewGameBacks = 13;

} // namespace table
