#pragma once

#include <QColor>

// The size of one card in the sheet, in pixels, and what sits on it.
namespace card {

inline constexpr int width = 71;
inline constexpr int height = 96;
inline constexpr int columns = 14;
inline constexpr int rows = 4;

// Row order in the sheet; the game reads the suits in this order.
enum class Suit { Spades, Clubs, Diamonds, Hearts };
inline constexpr Suit suits[] = {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts};

// Ranks as sheet columns: 0 is the ace, 10..12 the jack, queen and king.
inline constexpr int ranks = 13;
inline constexpr int jack = 10;

inline bool isRed(Suit s) {
    return s == Suit::Diamonds || s == Suit::Hearts;
}

inline QColor ink(Suit s) {
    return isRed(s) ? QColor(204, 16, 32) : QColor(16, 16, 16);
}

} // namespace card
