// The state of one game and its rules: deal order, cards in play, rows dealt, marks, the
// removal record, and the operations that read and change them. No pixels and no timers:
// the rules return what happened and the form decides what to draw.
#pragma once

#include "game/Card.h"
#include "game/DealNumber.h"
#include "game/GameKind.h"
#include "game/TableCells.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game {

using Flag = std::uint8_t;

constexpr int kGridColumns = 5; // the mark grid is wide enough for Monte Carlo
constexpr int kGridRows = 13;   // and deep enough for Tamore
// A restart lays out three rows; every game on the table has at least as many.
constexpr int kRestartRows = 3;
constexpr Flag kUnmarked = 1;
constexpr Flag kMarked = 0;

// Two marked cells that touch, the first met in reading order.
struct CellPair {
    Cell first;
    Cell second;
};

// Holes that reach this column of the last row are counted by the closing-up: each shortens its
// walk by one cell.
constexpr int kCountedColumn = 3;

// What a removal leaves for the closing-up: the two holes and the count t2k starts from.
struct Removal {
    Cell first;
    Cell second;
    int t2k = 1;
};

// A removable pair found by the hint search: the card with the lower cell number first.
struct HintFind {
    int cellNumber = 0;
    Cell first;
    Cell second;
};

class GameState {
public:
    // --- Fields, under the names the game is described with ---
    std::array<std::array<Flag, kRanks>, kSuits> tr{}; // placed by the shuffle [suit][rank]
    std::array<std::array<Flag, kGridRows>, kGridColumns> trm{}; // marks [column][row]
    int han = 0;                                                 // clicks toward the current pair
    std::array<int, kDeckSize> trjun{};                          // the deal order: card codes
    int dan = 0;                                                 // rows dealt
    std::array<Flag, kDeckSize> trjunh{};                        // 1 = in play, 0 = removed
    int mx = 0;                                                  // last clicked column, 1-based
    int my = 0;                                                  // last clicked row, 1-based
    int nokori = 52;                                             // cards in play
    int hij = 0;                                                 // where the next hint starts
    std::string kiroku;                                          // removal record, 4 digits a pair
    // The pairs undo has put back, as the record writes them, in the order redo takes them
    // again: the last one undone first. Any other move forgets them.
    std::string redoRecord;
    GameKind game = GameKind::None;
    DealNumber dealNumber = 0; // the number the deal order was shuffled from

    GameState();

    // --- Layout queries ---
    int ColumnCount() const { return game::ColumnCount(game); }
    int TableCount() const;
    int StockCount() const;
    bool StockEmpty() const { return dan * ColumnCount() >= nokori; }
    // Backs the stock is drawn with; 0 when the stock is empty.
    int StockGroups() const;
    bool HoldsCard(Cell cell) const;
    int CellNumber(Cell cell) const { return game::CellNumber(cell, ColumnCount()); }
    Cell CellAt(int cellNumber) const { return game::CellAt(cellNumber, ColumnCount()); }
    // Deal-order index of the card counted n from 0 among the cards in play; −1 past the last.
    int DealIndexOfCell(int cellNumber) const;
    // Cell number of the card in play at deal-order index p; −1 when it is removed or in the
    // stock.
    int CellOfDealIndex(int p) const;
    int CardAt(int cellNumber) const { return trjun[DealIndexOfCell(cellNumber)]; }

    // --- New game and restart ---
    // The game's own part of a new game: counters, flags, marks and the deal order of the
    // given number.
    void NewGame(DealNumber number);
    void Shuffle(DealNumber number);
    void Restart();
    void ClearMarks();

    // --- Deal ---
    // One more row, when the stock holds a card; false (and nothing changed) otherwise.
    bool DealRow();

    // --- The judgement ---
    std::optional<CellPair> FindMarkedPair() const;
    // Both cells hold cards of equal rank; a cell without a card never matches.
    bool PairMatches(const CellPair& pair) const;
    // Takes the pair out and records it. Redo keeps what is left to redo only when this is the
    // pair it takes next; any other pair forgets it.
    Removal RemovePair(const CellPair& pair);
    // Puts the last removed pair back and gives its deal-order indexes, the earlier card first;
    // none when the record holds no pair. Redo can take the pair again.
    std::optional<std::pair<int, int>> Undo();
    // The cells of the pair redo takes next, as the table lays them out now; none when nothing
    // is to be redone.
    std::optional<CellPair> RedoPair() const;
    // Marks the pair redo takes next, and nothing else, for the judgement; false, leaving the
    // marks as they were, when nothing is to be redone.
    bool MarkRedoPair();

    // --- Hints ---
    // The next removable pair from hij on, wrapping once; marks it and moves hij on. When
    // there is none, hij is 0 and nothing is marked.
    std::optional<HintFind> FindHint();
    // Whether any pair of cards in play, laid out C to a row, could be removed.
    bool CanRemoveAny() const;

private:
    // The first neighbour of cell number j whose card has the same rank, looking no further
    // than cell number lastCell.
    std::optional<Cell> MatchingNeighbour(int j, int lastCell) const;
};

// The free card the shuffle places when (suit, rank) is drawn: the drawn card itself, or the
// first free one of the probe that walks up the ranks and on through the suits.
int ProbeFreeCard(const std::array<std::array<Flag, kRanks>, kSuits>& tr, int suit, int rank);

// The deal order a deal number gives.
std::array<int, kDeckSize> DealOrder(DealNumber number);

} // namespace game
