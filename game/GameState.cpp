// The layout of the cards in play, new game, restart and the deal of a row.
#include "game/GameState.h"

#include <algorithm>

namespace game {

// The marks must be cleared here because the zeros trm starts with mean kMarked. The deal order
// begins suit by suit: index 14 holds card code 101.
GameState::GameState() {
    for (int k = 0; k < kDeckSize; ++k)
        trjun[k] = CardCode(k / kRanks, k % kRanks);
    trjunh.fill(1);
    ClearMarks();
}

int GameState::TableCount() const {
    return std::min(dan * ColumnCount(), nokori);
}

int GameState::StockCount() const {
    return std::max(0, nokori - dan * ColumnCount());
}

int GameState::StockGroups() const {
    if (StockEmpty())
        return 0;
    // Dealt rows are multiples of the column count, so nokori % columns is the stock's own
    // remainder. Tamore with 50 cards and 3 rows: 38 / 4 = 9 groups, and the 2 over add one.
    const int columns = ColumnCount();
    const int fullGroups = (nokori - columns * dan) / columns;
    if (game == GameKind::Tamore)
        return fullGroups + (nokori % columns) / 2;
    return fullGroups + (nokori % columns > 0 ? 1 : 0);
}

bool GameState::HoldsCard(Cell cell) const {
    return cell.column >= 0 && cell.column < ColumnCount() && cell.row >= 0 &&
           CellNumber(cell) < TableCount();
}

int GameState::DealIndexOfCell(int cellNumber) const {
    int seen = 0;
    for (int p = 0; p < kDeckSize; ++p) {
        if (!trjunh[p])
            continue;
        if (seen == cellNumber)
            return p;
        ++seen;
    }
    return -1;
}

// The count of cards in play before p is its cell number, so a removal moves each later card up
// one cell.
int GameState::CellOfDealIndex(int p) const {
    if (p < 0 || p >= kDeckSize || !trjunh[p])
        return -1;
    const int k = static_cast<int>(std::count(trjunh.begin(), trjunh.begin() + p, Flag{1}));
    return k < dan * ColumnCount() ? k : -1;
}

void GameState::NewGame(DealNumber number) {
    han = 0;
    nokori = 52;
    hij = 0;
    dan = 0;
    kiroku.clear();
    redoRecord.clear();
    trjunh.fill(1);
    for (auto& suit : tr)
        suit.fill(0);
    ClearMarks();
    Shuffle(number);
}

// trjun and dealNumber stay, so the same deal returns.
void GameState::Restart() {
    han = 0;
    nokori = 52;
    hij = 0;
    dan = kRestartRows;
    trjunh.fill(1);
    kiroku.clear();
    redoRecord.clear();
    ClearMarks();
}

void GameState::ClearMarks() {
    for (auto& column : trm)
        column.fill(kUnmarked);
}

// Raising dan is the whole deal: cells are worked out from trjunh and dan, so no card moves.
bool GameState::DealRow() {
    if (StockEmpty())
        return false;
    ++dan;
    redoRecord.clear();
    return true;
}

} // namespace game
