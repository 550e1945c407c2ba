// What every drawing of a card shares: its size and the suits, both the game's own, and the ink
// of each suit.
#pragma once

#include "game/Card.h"
#include "table/Geometry.h"

#include <QColor>

namespace cardsheet {

using game::Suit;
using table::kCardHeight;
using table::kCardWidth;

// Ranks as the sheet's columns: 0 is the ace, 10..12 the jack, queen and king.
inline constexpr int kJack = 10;

inline bool IsRed(Suit s) {
    return s == Suit::Diamonds || s == Suit::Hearts;
}

inline QColor Ink(Suit s) {
    return IsRed(s) ? QColor(204, 16, 32) : QColor(16, 16, 16);
}

} // namespace cardsheet
