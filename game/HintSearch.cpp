// The hint's walk through the removable pairs, and the silent check for a stuck game.
#include "game/GameState.h"

namespace game {

std::optional<Cell> GameState::MatchingNeighbour(int j, int lastCell) const {
    const int columns = ColumnCount();
    const Cell cell = CellAt(j);
    const int rank = RankOf(CardAt(j));
    // Nearest first, so every adjacent pair is met from its lower cell number. A neighbour
    // past lastCell is never turned into a card.
    for (const Toward toward : kLaterNeighbours) {
        const int n = j + CellStep(toward, columns);
        if (HasNeighbour(cell, toward, columns) && n <= lastCell && RankOf(CardAt(n)) == rank)
            return CellAt(n);
    }
    return std::nullopt;
}

std::optional<HintFind> GameState::FindHint() {
    const int lastCell = TableCount() - 1;
    auto search = [&](int from) -> std::optional<HintFind> {
        for (int j = from; j <= lastCell; ++j)
            if (const auto neighbour = MatchingNeighbour(j, lastCell))
                return HintFind{j, CellAt(j), *neighbour};
        return std::nullopt;
    };
    auto find = search(hij);
    if (!find) {
        hij = 0;
        find = search(0);
    }
    if (!find) {
        hij = 0;
        return std::nullopt;
    }
    trm[find->first.column][find->first.row] = kMarked;
    trm[find->second.column][find->second.row] = kMarked;
    hij = find->cellNumber + 1 == lastCell ? 0 : find->cellNumber + 1;
    return find;
}

bool GameState::CanRemoveAny() const {
    for (int i = 0; i < nokori; ++i)
        if (MatchingNeighbour(i, nokori - 1))
            return true;
    return false;
}

} // namespace game
