// Pointer and keyboard input: what a press on the table and its release mean, and the typed
// credit.
#include "a11y/SpokenText.h"
#include "game/TableCells.h"
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

#include <optional>
#include <string_view>
#include <utility>

namespace ui {

using table::kCardWidth;
using table::kTableTop;

bool TForm1::ClickedTopOfStock(int X, int Y) const {
    return table::StrictlyInside(table::StockBackRect(state.StockGroups(), table.Height), X, Y);
}

int TForm1::ColumnAt(int X) const {
    // The left-most pixel column of every card belongs to no column; the fifth column is
    // there only in Monte Carlo: before a game is chosen a press finds Tamore's four.
    const game::GameKind laidOut =
        state.game == game::GameKind::None ? game::GameKind::Tamore : state.game;
    const int columns = game::ColumnCount(laidOut);
    for (int column = 1; column <= columns; ++column) {
        const int left = table::ColumnLeft(column - 1);
        if (left < X && X < left + kCardWidth)
            return column;
    }
    return 0;
}

int TForm1::LastRowOfColumn(int column) const {
    if (!state.StockEmpty())
        return state.dan;
    const int columns = state.ColumnCount();
    const int shortRow = state.nokori % columns;
    return state.nokori / columns + (shortRow > 0 && column <= shortRow ? 1 : 0);
}

game::Cell TForm1::CellUnder(int X, int Y) const {
    const int column = ColumnAt(X);
    const int tatey = table.tatey;
    int row = (Y - kTableTop + tatey) / tatey;
    // Only the last card of a column shows its full height.
    const int lastRow = LastRowOfColumn(column);
    const int lastTop = table::RowTop(lastRow - 1, tatey);
    if (lastTop < Y && Y < lastTop + table::kCardHeight)
        row = lastRow;
    return {column - 1, row - 1};
}

void TForm1::Image1MouseDown(int X, int Y) {
    // Only a press that marks the first card of a pair leaves a card for its release.
    pressMarked_.reset();
    if (table.timeon)
        return;
    if (X > table::kStockSideLeft) {
        if (state.StockEmpty())
            return;
        if (ClickedTopOfStock(X, Y)) {
            // Before a game is chosen the stock is not dealt from.
            if (!Panel1.Visible) {
                kubaru();
                state.hij = 0;
            }
            return;
        }
    }

    ++state.han;
    const game::Cell cell = CellUnder(X, Y);
    state.mx = cell.column + 1;
    state.my = cell.row + 1;
    if (state.mx >= 1 && state.my >= 1 && state.HoldsCard(cell)) {
        state.trm[cell.column][cell.row] = game::kMarked;
        announcement_ = {i18n::Tr(a11y::kMarked)};
    } else {
        state.ClearMarks();
        state.han = 0;
    }

    if (state.han == 2) {
        hanbetu();
        state.han = 0;
    } else {
        if (state.han == 1)
            pressMarked_ = cell;
        hyouji();
    }
}

void TForm1::Image1MouseUp(int X, int Y) {
    const std::optional<game::Cell> marked = std::exchange(pressMarked_, std::nullopt);
    // Whatever came between the press and its release may have judged or cleared the mark.
    if (!marked || state.han != 1 || state.trm[marked->column][marked->row] != game::kMarked)
        return;
    const game::Cell there = CellUnder(X, Y);
    if (!game::Touch(*marked, there) || !state.PairMatches({*marked, there}))
        return;
    // The partner's own press: every rule of the second click holds for the drag.
    Image1MouseDown(X, Y);
}

void TForm1::FormKeyPress(char16_t Key) {
    static constexpr std::u16string_view kTrigger = u"holonik";
    // The first letter occurs once in the word, so it always starts the word afresh.
    if (Key == kTrigger.front())
        keybuf.clear();
    keybuf += Key;
    if (keybuf == kTrigger)
        dialogs_.ShowMessage(i18n::Tr(message::kCredit));
    if (keybuf.size() > 10)
        keybuf.clear();
}

} // namespace ui
