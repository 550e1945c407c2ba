// The keyboard on the table: the cursor moves by the cards' places, and Space or Return
// presses where the cursor stands, through the mouse's own handler; Escape takes the marks off.
#include "a11y/SpokenText.h"
#include "ui/TForm1.h"

#include <algorithm>

namespace ui {

void TForm1::MoveCursor(CursorKey key) {
    cursor.Follow(state);
    cursor.Move(key, state);
}

CursorPlace TForm1::CursorAt() {
    cursor.Follow(state);
    return cursor.Place(state);
}

platform::Rect TForm1::PlaceRect(CursorPlace place) const {
    if (place.stock)
        // An empty stock keeps the place of its last back.
        return table::StockBackRect(std::max(state.StockGroups(), 1), table.Height);
    const int columns = state.ColumnCount();
    platform::Rect rect = table::CellRect(game::CellAt(place.cell, columns), table.tatey);
    // Only the last card of a column shows its full height; the others, their top strip.
    if (place.cell + columns < state.TableCount())
        rect.bottom = rect.top + table.tatey;
    return rect;
}

void TForm1::PressAt(CursorPlace place) {
    const platform::Rect rect = PlaceRect(place);
    Image1MouseDown(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
    // A key is no mouse press: no release follows it to judge a pair.
    pressMarked_.reset();
}

void TForm1::EscapeKey() {
    const bool anyMarked = std::ranges::any_of(state.trm, [](const auto& column) {
        return std::ranges::find(column, game::kMarked) != column.end();
    });
    if (!anyMarked)
        return;
    state.ClearMarks();
    state.han = 0;
    announcement_ = {i18n::Tr(a11y::kUnmarked)};
    // While cards fly the flight owns the screen; its landing draws the whole table afresh.
    if (!table.timeon)
        hyouji();
}

} // namespace ui
