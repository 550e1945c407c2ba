// The table's cells and which of them touch: one definition for the judgement, the hints, the
// keyboard, the drawing and the solver. A table C columns wide is filled row by row in deal
// order, so cell number n lies in column n % C of row n / C.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

constexpr Cell CellAt(int cellNumber, int columns) {
    return {cellNumber % columns, cellNumber / columns};
}

constexpr int CellNumber(Cell cell, int columns) {
    return cell.row * columns + cell.column;
}

// Two cells touch when they lie side by side, one above the other, or corner to corner.
constexpr bool Touch(Cell a, Cell b) {
    const int across = a.column > b.column ? a.column - b.column : b.column - a.column;
    const int down = a.row > b.row ? a.row - b.row : b.row - a.row;
    return across <= 1 && down <= 1 && across + down > 0;
}

// The cells that touch a cell and come after it in reading order. Every touching pair is met
// once, from its earlier cell; listed nearest first in cell numbers.
enum class Toward { Right, LowerLeft, Below, LowerRight };
constexpr std::array<Toward, 4> kLaterNeighbours{Toward::Right, Toward::LowerLeft, Toward::Below,
                                                 Toward::LowerRight};

constexpr Cell Neighbour(Cell cell, Toward toward) {
    switch (toward) {
    case Toward::Right:
        return {cell.column + 1, cell.row};
    case Toward::LowerLeft:
        return {cell.column - 1, cell.row + 1};
    case Toward::Below:
        return {cell.column, cell.row + 1};
    case Toward::LowerRight:
        break;
    }
    return {cell.column + 1, cell.row + 1};
}

// Whether the neighbour lies within the table's columns; rows go on down.
constexpr bool HasNeighbour(Cell cell, Toward toward, int columns) {
    const int column = Neighbour(cell, toward).column;
    return column >= 0 && column < columns;
}

// How many cell numbers on the neighbour lies.
constexpr int CellStep(Toward toward, int columns) {
    return CellNumber(Neighbour({0, 0}, toward), columns);
}

// Cell numbers 0 to 63 as bits: those whose neighbour toward lies within the table's columns.
constexpr std::uint64_t CellsWithNeighbour(Toward toward, int columns) {
    std::uint64_t cells = 0;
    for (int n = 0; n < 64; ++n)
        if (HasNeighbour(CellAt(n, columns), toward, columns))
            cells |= std::uint64_t{1} << n;
    return cells;
}

} // namespace game
