// The single-letter keys of the table: the hint and the deal as the menu gives them, and the
// keys that find and read cards.
#pragma once

namespace ui {

enum class TableKey {
    Hint,             // H: as ヒントを出す
    Deal,             // D: as カードを配る
    Partner,          // P
    NextTakeable,     // T
    PreviousTakeable, // Shift+T
    ReadRow,          // R
    ReadTable,        // S
    WinningMove,      // W: as 勝てる手を探す
};

} // namespace ui
