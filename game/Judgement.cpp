// The judgement of two marked cards, the removal of a matching pair, and undo.
#include "game/GameState.h"

namespace game {

namespace {

void AppendTwoDigits(std::string& record, int index) {
    record += static_cast<char>('0' + index / 10);
    record += static_cast<char>('0' + index % 10);
}

int TakeTwoDigits(std::string& record) {
    const int value = (record[record.size() - 2] - '0') * 10 + (record.back() - '0');
    record.resize(record.size() - 2);
    return value;
}

} // namespace

std::optional<CellPair> GameState::FindMarkedPair() const {
    const int columns = ColumnCount();
    // The row below the last one of the grid holds no card and counts as unmarked.
    auto marked = [&](int x, int y) { return y < kGridRows && trm[x][y] == kMarked; };
    for (int y = 0; y < dan; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!marked(x, y))
                continue;
            // Of two touching cells the scan meets the upper (or, in one row, the left) one
            // first, and looks below before it looks right.
            const Cell here{x, y};
            for (const Toward toward :
                 {Toward::LowerLeft, Toward::Below, Toward::Right, Toward::LowerRight}) {
                const Cell there = Neighbour(here, toward);
                if (HasNeighbour(here, toward, columns) && marked(there.column, there.row))
                    return CellPair{here, there};
            }
        }
    }
    return std::nullopt;
}

bool GameState::PairMatches(const CellPair& pair) const {
    return HoldsCard(pair.first) && HoldsCard(pair.second) &&
           SameRank(CardAt(CellNumber(pair.first)), CardAt(CellNumber(pair.second)));
}

Removal GameState::RemovePair(const CellPair& pair) {
    const int p1 = DealIndexOfCell(CellNumber(pair.first));
    const int p2 = DealIndexOfCell(CellNumber(pair.second));
    trjunh[p1] = 0;
    trjunh[p2] = 0;
    nokori -= 2;
    hij = 0;
    AppendTwoDigits(kiroku, p1);
    AppendTwoDigits(kiroku, p2);
    // Holes already at or past column 3 of the last row are counted from the start.
    Removal removal{pair.first, pair.second, 1};
    for (const Cell& hole : {pair.first, pair.second})
        if (hole.row == dan - 1 && hole.column >= 3)
            ++removal.t2k;
    return removal;
}

std::optional<std::pair<int, int>> GameState::Undo() {
    if (kiroku.size() < 4)
        return std::nullopt;
    const int q2 = TakeTwoDigits(kiroku);
    const int q1 = TakeTwoDigits(kiroku);
    nokori += 2;
    trjunh[q2] = 1;
    trjunh[q1] = 1;
    return std::pair{q1, q2};
}

} // namespace game
