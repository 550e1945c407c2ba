// Where the program draws the table, the stock and the choice panel in its 600x500 view, and
// the names the messages give to cards and cells: the rules every check measures against.
// Places are in the program's own pixels; on a screen of scale 2 each is a square of four
// device pixels, and the pictures grabbed and composed are in device pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <algorithm>

namespace e2e {

// Device pixels to one of the program's pixels: 1, or 2 when the program runs at scale 2.
inline int scale = 1;

inline QRect Device(const QRect& r) {
    return {r.topLeft() * scale, r.size() * scale};
}
inline QPoint Device(QPoint p) {
    return p * scale;
}
// The colour of the program's pixel (x, y) in a picture of device pixels.
inline QRgb PixelAt(const QImage& view, int x, int y) {
    return view.pixel(x * scale, y * scale);
}

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 500;
constexpr int kColumns = 4;
constexpr int kTableLeft = 20;
constexpr int kTableTop = 20;
constexpr int kDeckSize = 52;
constexpr int kRanks = 13;
constexpr QRgb kGreen = 0xff008000;
// Backs of the stock: back u (from 1) at x = 500 - 5u, all on one line.
constexpr int kStockTop = 358;
constexpr int StockBackLeft(int u) {
    return 500 - 5 * u;
}
// The stock band: the backs of a full stock and the bare table around them.
const QRect kStockBand(380, kStockTop, kViewWidth - 380, kCardHeight);
const QRect kPanel(216, 150, 169, 137);
const QPoint kTamoreButton(216 + 32 + 105 / 2, 150 + 48 + 25 / 2);

inline QString CardName(int card) {
    static const char* const ranks[] = {"ace", "2", "3",  "4",    "5",     "6",   "7",
                                        "8",   "9", "10", "jack", "queen", "king"};
    static const char* const suits[] = {"spades", "clubs", "diamonds", "hearts"};
    return QStringLiteral("%1 of %2").arg(ranks[card % kRanks], suits[card / kRanks]);
}

inline int RowsFor(int cards) {
    return (cards + kColumns - 1) / kColumns;
}

// Three rows or more spread over 382 pixels, never further apart than a card is high.
inline int PitchFor(int rows) {
    return rows >= 3 ? std::min(kCardHeight, 382 / (rows - 1)) : kCardHeight;
}

// One back stands for up to four cards of the stock.
inline int BacksFor(int stockCards) {
    return (stockCards + kColumns - 1) / kColumns;
}

// The part of cell k that shows when `count` cards lie on the table in reading order: the whole
// card in the last row (or with no card below), else the strip above the next row.
inline QRect VisibleCell(int k, int count) {
    const int pitch = PitchFor(RowsFor(count));
    const int height = k + kColumns < count ? pitch : kCardHeight;
    return {kTableLeft + kCardWidth * (k % kColumns), kTableTop + pitch * (k / kColumns),
            kCardWidth, height};
}

inline QString CellName(int k, int count) {
    const QRect r = VisibleCell(k, count);
    return QStringLiteral("cell (column %1, row %2) at (%3, %4)")
        .arg(k % kColumns + 1)
        .arg(k / kColumns + 1)
        .arg(r.x())
        .arg(r.y());
}

} // namespace e2e
