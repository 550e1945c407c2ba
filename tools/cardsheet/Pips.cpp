#include "Pips.h"

#include "Suit.h"

#include <span>

namespace {

// A pip's place in the pip field: column 0..2 (left, middle, right) and height 0..1 from the
// top row to the bottom row.
struct Pip {
    int column;
    double row;
};

constexpr Pip two[] = {{1, 0}, {1, 1}};
constexpr Pip three[] = {{1, 0}, {1, 0.5}, {1, 1}};
constexpr Pip four[] = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
constexpr Pip five[] = {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
constexpr Pip six[] = {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
constexpr Pip seven[] = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
constexpr Pip eight[] = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
constexpr Pip nine[] = {{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
                        {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
constexpr Pip ten[] = {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
                       {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};

constexpr std::span<const Pip> layouts[] = {two, three, four, five, six, seven, eight, nine, ten};

// The pip field sits clear of both corner indices.
constexpr double columnX[] = {25, card::width / 2.0, card::width - 25};
constexpr double topY = 18;
constexpr double bottomY = card::height - topY;
constexpr double pipHeight = 12;
constexpr double aceHeight = 44;

} // namespace

namespace pips {

void draw(QPainter& p, card::Suit s, int rank) {
    if (rank == 0) {
        suit::draw(p, s, {card::width / 2.0, card::height / 2.0}, aceHeight);
        return;
    }
    for (const Pip& pip : layouts[rank - 1]) {
        const double y = topY + pip.row * (bottomY - topY);
        // Pips below the middle face the other way, as on a real card.
        suit::draw(p, s, {columnX[pip.column], y}, pipHeight, pip.row > 0.5);
    }
}

} // namespace pips
