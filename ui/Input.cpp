// Pointer and keyboard input: what a press on the table means, and the typed credit.
#include "a11y/SpokenText.h"
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

#include <string_view>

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

void TForm1::Image1MouseDown(int X, int Y) {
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
    state.mx = ColumnAt(X);
    const int tatey = table.tatey;
    state.my = (Y - kTableTop + tatey) / tatey;
    // Only the last card of a column shows its full height.
    const int lastRow = LastRowOfColumn(state.mx);
    const int lastTop = table::RowTop(lastRow - 1, tatey);
    if (lastTop < Y && Y < lastTop + table::kCardHeight)
        state.my = lastRow;

    const game::Cell cell{state.mx - 1, state.my - 1};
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
        hyouji();
    }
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
