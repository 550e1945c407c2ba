// Moving the keyboard cursor over the table by the cards' places.
#include "ui/KeyboardCursor.h"

#include <algorithm>

namespace ui {

KeyboardCursor KeyboardCursor::OnCard(int cell) {
    KeyboardCursor cursor;
    cursor.cell_ = cell;
    return cursor;
}

KeyboardCursor KeyboardCursor::OnStock() {
    KeyboardCursor cursor;
    cursor.onStock_ = true;
    return cursor;
}

CursorPlace KeyboardCursor::Place(const game::GameState& state) const {
    const int cards = state.TableCount();
    if (onStock_ || cards == 0)
        return {true, 0};
    return {false, std::min(cell_, cards - 1)};
}

void KeyboardCursor::Follow(const game::GameState& state) {
    if (!onStock_ && state.TableCount() > 0)
        cell_ = Place(state).cell;
}

void KeyboardCursor::Move(CursorKey key, const game::GameState& state) {
    const int cards = state.TableCount();
    const int columns = state.ColumnCount();
    if (cards == 0) {
        *this = OnStock();
        return;
    }
    const int last = cards - 1;
    const CursorPlace place = Place(state);
    if (place.stock) {
        // The stock lies after the last card: Up and Home lead back onto the table.
        if (key == CursorKey::Up)
            *this = OnCard(last);
        else if (key == CursorKey::Home)
            *this = OnCard(0);
        return;
    }
    const int cell = place.cell;
    const int row = game::CellAt(cell, columns).row;
    const int below = game::CellStep(game::Toward::Below, columns);
    switch (key) {
    case CursorKey::Left:
        *this = OnCard(std::max(cell - 1, 0));
        break;
    case CursorKey::Right:
        *this = OnCard(std::min(cell + 1, last));
        break;
    case CursorKey::Up:
        *this = OnCard(row > 0 ? cell - below : cell);
        break;
    case CursorKey::Down:
        // Below the last row lies the stock; an empty place of a short last row gives way
        // to that row's last card, the nearest one.
        if (row == game::CellAt(last, columns).row)
            *this = OnStock();
        else
            *this = OnCard(std::min(cell + below, last));
        break;
    case CursorKey::Home:
        *this = OnCard(0);
        break;
    case CursorKey::End:
        *this = cell == last ? OnStock() : OnCard(last);
        break;
    }
}

} // namespace ui
