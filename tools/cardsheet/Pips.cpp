// The pips of the ace to the ten, set out on a field of three columns.
#include "Pips.h"

#include "Suit.h"

#include <span>

namespace cardsheet {

namespace {

// A pip's place in the pip field: column 0..2 (left, middle, right) and height 0..1 from the
// top row to the bottom row.
struct Pip {
    int column;
    double row;
};

constexpr Pip kTwo[] = {{1, 0}, {1, 1}};
constexpr Pip kThree[] = {{1, 0}, {1, 0.5}, {1, 1}};
constexpr Pip kFour[] = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
constexpr Pip kFive[] = {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
constexpr Pip kSix[] = {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
constexpr Pip kSeven[] = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
constexpr Pip kEight[] = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
constexpr Pip kNine[] = {{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
                         {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
constexpr Pip kTen[] = {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
                        {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};

constexpr std::span<const Pip> kLayouts[] = {kTwo,   kThree, kFour, kFive, kSix,
                                             kSeven, kEight, kNine, kTen};

// The pip field sits clear of both corner indices.
constexpr double kColumnX[] = {25, kCardWidth / 2.0, kCardWidth - 25};
constexpr double kTopY = 18;
constexpr double kBottomY = kCardHeight - kTopY;
constexpr double kPipHeight = 12;
constexpr double kAceHeight = 44;

} // namespace

void DrawPips(QPainter& p, Suit s, int rank) {
    if (rank == 0) {
        DrawSuit(p, s, {kCardWidth / 2.0, kCardHeight / 2.0}, kAceHeight);
        return;
    }
    for (const Pip& pip : kLayouts[rank - 1]) {
        const double y = kTopY + pip.row * (kBottomY - kTopY);
        // Pips below the middle face the other way, as on a real card.
        DrawSuit(p, s, {kColumnX[pip.column], y}, kPipHeight, pip.row > 0.5);
    }
}

} // namespace cardsheet
