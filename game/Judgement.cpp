// The judgement of two marked cards, the removal of a matching pair, undo and redo.
#include "game/GameState.h"
#include "game/RemovalRecord.h"

namespace game {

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
    AppendPair(kiroku, {p1, p2});
    if (PairAt(redoRecord, 0) == RecordedPair{p1, p2})
        redoRecord.erase(0, kRecordDigitsPerPair);
    else
        redoRecord.clear();
    // Holes already at or past the counted column of the last row are counted from the start.
    Removal removal{pair.first, pair.second, 1};
    for (const Cell& hole : {pair.first, pair.second})
        if (hole.row == dan - 1 && hole.column >= kCountedColumn)
            ++removal.t2k;
    return removal;
}

std::optional<std::pair<int, int>> GameState::Undo() {
    const std::optional<RecordedPair> last = PairAt(kiroku, RecordedPairs(kiroku) - 1);
    if (!last)
        return std::nullopt;
    kiroku.resize(kiroku.size() - kRecordDigitsPerPair);
    nokori += 2;
    trjunh[last->second] = 1;
    trjunh[last->first] = 1;
    std::string undone;
    AppendPair(undone, *last);
    redoRecord.insert(0, undone);
    return std::pair{last->first, last->second};
}

std::optional<CellPair> GameState::RedoPair() const {
    const std::optional<RecordedPair> next = PairAt(redoRecord, 0);
    if (!next)
        return std::nullopt;
    const int first = CellOfDealIndex(next->first);
    const int second = CellOfDealIndex(next->second);
    if (first < 0 || second < 0)
        return std::nullopt;
    return CellPair{CellAt(first), CellAt(second)};
}

bool GameState::MarkRedoPair() {
    const std::optional<CellPair> pair = RedoPair();
    if (!pair)
        return false;
    ClearMarks();
    for (const Cell& cell : {pair->first, pair->second})
        trm[cell.column][cell.row] = kMarked;
    return true;
}

} // namespace game
