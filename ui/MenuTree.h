// The menu bar as one table: the window turns it into menus, in this order.
#pragma once

#include "i18n/Translation.h"
#include "ui/TForm1.h"

#include <string_view>

namespace ui {

struct MenuItem {
    std::string_view name;
    i18n::Text caption;      // kSeparator is a separator
    std::string_view parent; // empty: the item stands on the menu bar
    // The form's handler; none for a menu, and for the window's own commands, which the
    // window connects by name.
    void (TForm1::*handler)();
    // The desktop's key for the command, shown beside it; empty for none.
    std::string_view shortcut = {};
};

using i18n::Translatable;
inline constexpr i18n::Text kSeparator = {nullptr, "-"};

inline constexpr MenuItem kMenuTree[] = {
    {"N1", Translatable("Menu", "ゲーム"), "", nullptr},
    {"N2", Translatable("Menu", "新規ゲーム"), "N1", &TForm1::N2Click, "Ctrl+N"},
    {"N3", Translatable("Menu", "ゲームをやり直す"), "N1", &TForm1::N3Click, "F5"},
    {"N5", kSeparator, "N1", nullptr},
    {"N4", Translatable("Menu", "元に戻す"), "N1", &TForm1::N4Click, "Ctrl+Z"},
    {"N6", kSeparator, "N1", nullptr},
    {"Exit1", Translatable("Menu", "終了"), "N1", &TForm1::Exit1Click, "Ctrl+Q"},
    // Commands directly on the bar: one click acts at once.
    {"N7", Translatable("Menu", "カードを配る"), "", &TForm1::N7Click},
    {"N8", Translatable("Menu", "ヒントを出す"), "", &TForm1::N8Click},
    // The window's own commands, in one menu after the game's.
    {"RecordMenu", Translatable("Menu", "記録"), "", nullptr},
    {"DealByNumber", Translatable("Menu", "番号を指定して配る..."), "RecordMenu", nullptr},
    {"ShowRecord", Translatable("Menu", "成績を見る..."), "RecordMenu", nullptr},
    {"CanStillWin", Translatable("Menu", "まだ勝てるか調べる"), "RecordMenu", nullptr},
    {"WinningMove", Translatable("Menu", "勝てる手を探す"), "RecordMenu", nullptr},
    // Help comes last on the bar, as on every desktop.
    {"HelpMenu", Translatable("Menu", "ヘルプ"), "", nullptr},
    {"HowToPlay", Translatable("Menu", "遊び方"), "HelpMenu", nullptr, "F1"},
    {"About", Translatable("Menu", "このゲームについて"), "HelpMenu", nullptr},
};

} // namespace ui
