// The keyboard's place on the table: a card, counted in deal order among the cards on the
// table, or the stock's top back. Arrow keys move it by the cards' places; it follows the game.
#pragma once

#include "game/GameState.h"

namespace ui {

enum class CursorKey { Left, Right, Up, Down, Home, End };

struct CursorPlace {
    bool stock = false;
    int cell = 0; // the card's cell number, when not on the stock
    bool operator==(const CursorPlace&) const = default;
};

class KeyboardCursor {
public:
    // Where the cursor stands on this table: the stock when no card is on it, the last card
    // when its own place has gone.
    CursorPlace Place(const game::GameState& state) const;
    void Move(CursorKey key, const game::GameState& state);

    // Undo, a restart and a new game start over from the first card.
    void ToFirstCard() { *this = OnCard(0); }
    void ToCell(int cell) { *this = OnCard(cell); }
    void ToStock() { *this = OnStock(); }
    // Keeps to the table as it now stands: a place that has gone becomes the last card's, for
    // good, so that the cursor does not jump back when cards return.
    void Follow(const game::GameState& state);

private:
    static KeyboardCursor OnCard(int cell);
    static KeyboardCursor OnStock();

    bool onStock_ = false;
    int cell_ = 0;
};

} // namespace ui
