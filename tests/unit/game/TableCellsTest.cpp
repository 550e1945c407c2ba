// Which cells touch: the plain definition on hand-picked cells, and the later neighbours that
// the judgement, the hints and the solver walk, which must meet every touching pair once.
#include "game/TableCells.h"

#include <gtest/gtest.h>

namespace {

using game::Cell;
using game::Touch;

TEST(TableCells, TouchingIsSideCornerOrAboveAndBelow) {
    const struct {
        Cell a;
        Cell b;
        bool touch;
    } cases[] = {
        {{0, 0}, {1, 0}, true},  {{0, 0}, {0, 1}, true},  {{0, 0}, {1, 1}, true},
        {{1, 0}, {0, 1}, true},  {{2, 3}, {1, 2}, true},  {{0, 0}, {0, 0}, false},
        {{0, 0}, {2, 0}, false}, {{0, 0}, {0, 2}, false}, {{3, 0}, {0, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Touch(c.a, c.b), c.touch)
            << c.a.column << "," << c.a.row << " / " << c.b.column << "," << c.b.row;
        EXPECT_EQ(Touch(c.b, c.a), c.touch);
    }
}

// The end of one row and the start of the next are neighbours in cell numbers but not on the
// table; every walk by cell numbers must keep them apart.
TEST(TableCells, LaterNeighboursMeetEveryTouchingPairOnceFromItsEarlierCell) {
    for (const int columns : {2, 3, 4, 5}) {
        for (int a = 0; a < 64; ++a) {
            for (int b = a + 1; b < 64; ++b) {
                const Cell first = game::CellAt(a, columns);
                const Cell second = game::CellAt(b, columns);
                int met = 0;
                for (const game::Toward toward : game::kLaterNeighbours) {
                    const bool inColumns = game::HasNeighbour(first, toward, columns);
                    EXPECT_EQ(inColumns, (game::CellsWithNeighbour(toward, columns) >> a & 1) != 0);
                    if (inColumns && a + game::CellStep(toward, columns) == b) {
                        EXPECT_EQ(game::Neighbour(first, toward), second);
                        ++met;
                    }
                }
                EXPECT_EQ(met, Touch(first, second) ? 1 : 0)
                    << columns << " columns, cells " << a << " and " << b;
            }
        }
    }
}

TEST(TableCells, CellNumbersGoRowByRow) {
    EXPECT_EQ(game::CellAt(9, 4), (Cell{1, 2}));
    EXPECT_EQ(game::CellAt(9, 5), (Cell{4, 1}));
    for (int n = 0; n < 52; ++n)
        EXPECT_EQ(game::CellNumber(game::CellAt(n, 5), 5), n);
}

} // namespace
