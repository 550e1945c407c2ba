// Where things are: the card sheet's cells, the table's cells and the stock band, in pixels;
// and how the flights move over them, in frames.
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
// The table's pictures keep their pixels in upright strips this wide, so that the columns of
// cards and the stock take memory apart from the green between them.
constexpr int kTableStripWidth = 40;
static_assert(kClientWidth % kTableStripWidth == 0);
constexpr int kOuterWidth = 616;
constexpr int kOuterHeight = 558;

// The card sheet: 13 faces a row, one row a suit; column 13 holds the back and the green patch.
constexpr int kSheetWidth = (game::kRanks + 1) * kCardWidth;
constexpr int kSheetHeight = game::kSuits * kCardHeight;
constexpr int kSheetSpareLeft = game::kRanks * kCardWidth;
constexpr Rect kBackCell{kSheetSpareLeft, 0, kSheetWidth, kCardHeight};
constexpr Rect kGreenPatchCell{kSheetSpareLeft, kSheetHeight - kCardHeight, kSheetWidth,
                               kSheetHeight};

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

// The stock: the green patch under the pile, and back u (1, 2, ...) kStockBackStep pixels left
// of the last, from x 500 for back 0; the top back is back u for u backs. The band's top lies
// kStockAboveBottom pixels above the form's outer bottom.
constexpr int kStockPatchLeft = 435;
constexpr int kStockBackStep = 5;
constexpr int kStockAboveBottom = 200;
constexpr int StockBackLeft(int u) {
    return 500 - kStockBackStep * u;
}
constexpr int StockTop(int outerHeight) {
    return outerHeight - kStockAboveBottom;
}
constexpr Rect StockBackRect(int u, int outerHeight) {
    return CardRect(StockBackLeft(u), StockTop(outerHeight));
}
// The stretch of the stock band a refill wipes, from `top` down a card's height: its edges are
// measured in from the form's outer width.
constexpr int kStockBandLeftInset = 200;
constexpr int kStockBandRightInset = 79;
constexpr Rect StockBandRect(int outerWidth, int top) {
    return {outerWidth - kStockBandLeftInset, top, outerWidth - kStockBandRightInset,
            top + kCardHeight};
}
// Presses right of this x are offered to the stock first.
constexpr int kStockSideLeft = 450;

// Rows spread over the outer height less this: from the first row's top to the last row's.
constexpr int kRowSpreadInset = 176;
// How far below the table's corner a hint and a closing-up copy the table to the screen; both
// reach past the client area, which cuts them off.
constexpr int kHintDepth = 680;
constexpr int kClosingUpDepth = 736;

// Whether (x, y) lies strictly inside: a card's left-most pixel column and top row take no
// clicks.
constexpr bool StrictlyInside(const Rect& rect, int x, int y) {
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}
// A new game always shows this many backs, whatever the game.
constexpr int kNewGameBacks = 13;

// A flight: each card takes kFlightSteps frames from the stock to its cell, and the cards of a
// row leave kFlightDepartureGap frames apart.
constexpr int kFlightSteps = 20;
constexpr int kFlightDepartureGap = 5;

} // namespace table
