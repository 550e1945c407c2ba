// The menu bar as one table: the window turns it into menus, in this order.
#pragma once

#include "ui/TForm1.h"

#include <string_view>

namespace ui {

struct MenuItem {
    std::string_view name;
    std::string_view caption; // "-" is a separator
    std::string_view parent;  // empty: the item stands on the menu bar
    // The form's handler; none for a menu, and for the window's own commands, which the
    // window connects by name.
    void (TForm1::*handler)();
    // The desktop's key for the command, shown beside it; empty for none.
    std::string_view shortcut = {};
};

inline constexpr MenuItem kMenuTree[] = {
    {"N1", "ゲーム", "", nullptr},
    {"N2", "新規ゲーム", "N1", &TForm1::N2Click, "Ctrl+N"},
    {"N3", "ゲームをやり直す", "N1", &TForm1::N3Click, "F5"},
    {"N5", "-", "N1", nullptr},
    {"N4", "元に戻す", "N1", &TForm1::N4Click, "Ctrl+Z"},
    {"N6", "-", "N1", nullptr},
    {"Exit1", "終了", "N1", &TForm1::Exit1Click, "Ctrl+Q"},
    // Commands directly on the bar: one click acts at once.
    {"N7", "カードを配る", "", &TForm1::N7Click},
    {"N8", "ヒントを出す", "", &TForm1::N8Click},
    // The window's own commands, in one menu after the game's.
    {"RecordMenu", "記録", "", nullptr},
    {"DealByNumber", "番号を指定して配る...", "RecordMenu", nullptr},
    {"ShowRecord", "成績を見る...", "RecordMenu", nullptr},
    {"CanStillWin", "まだ勝てるか調べる", "RecordMenu", nullptr},
    {"WinningMove", "勝てる手を探す", "RecordMenu", nullptr},
};

} // namespace ui
