// Every command of the game in one table: its place in the menus and its caption, the
// desktop's key, the table's letter and the line the help gives it. The window builds its
// menus and the table its letters from these rows, the help window its lists; a test holds the
// README's and the manual page's keys to them.
#pragma once

#include "i18n/Translation.h"
#include "ui/TForm1.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

enum class Command {
    GameMenu,
    NewGame,
    Restart,
    Undo,
    Redo,
    WinnableOnly,
    Exit,
    Deal,
    Hint,
    RecordMenu,
    DealByNumber,
    ShowRecord,
    CanStillWin,
    WinningMove,
    BackToWinnable,
    Demo,
    ViewMenu,
    StatusBar,
    HelpMenu,
    HowToPlay,
    About,
    Partner,
    NextTakeable,
    PreviousTakeable,
    ReadRow,
    ReadTable,
};

// Where a command stands: a menu of the bar, an item of a menu, a command right on the bar
// (one click acts at once), or a letter of the table alone.
enum class Place { Menu, MenuItem, Bar, TableOnly };

// A key of the table itself, which acts only while the table holds the keys.
struct TableLetter {
    char letter = 0; // 'A' to 'Z'; 0 for none
    bool shift = false;
    // Whether the command takes the keyboard's cursor somewhere, which the ring then shows.
    bool movesCursor = true;
};

struct CommandRow {
    Command command;
    // The component's name, which the window gives its menu item.
    std::string_view name;
    Place place;
    i18n::Text caption;
    // The menu that holds a menu item.
    std::optional<Command> menu = std::nullopt;
    // The form's handler; none for a menu, and for the window's own commands (dialogs and the
    // solver), which the window runs itself.
    void (TForm1::*handler)() = nullptr;
    // The desktop's key for the command, shown beside it in the menu; empty for none.
    std::string_view shortcut = {};
    TableLetter letter = {};
    bool separatorBefore = false;
    // The help window's line for a menu item, or for a table letter.
    i18n::Text help = {};
    // An option that the item shows checked while it is on.
    bool checkable = false;
    // A second desktop key, which the menu does not show.
    std::string_view altShortcut = {};
};

using i18n::Translatable;

// In the menus' order; the letter-only commands last.
inline constexpr CommandRow kCommands[] = {
    {Command::GameMenu, "N1", Place::Menu, Translatable("Menu", "ゲーム")},
    {Command::NewGame,
     "N2",
     Place::MenuItem,
     Translatable("Menu", "新規ゲーム"),
     Command::GameMenu,
     &TForm1::N2Click,
     "Ctrl+N",
     {},
     false,
     Translatable("Help", "「ゲーム」→「新規ゲーム」（Ctrl+N）: 新しいゲームを配ります。")},
    {Command::Restart,
     "N3",
     Place::MenuItem,
     Translatable("Menu", "ゲームをやり直す"),
     Command::GameMenu,
     &TForm1::N3Click,
     "F5",
     {},
     false,
     Translatable("Help",
                  "「ゲーム」→「ゲームをやり直す」（F5）: 同じゲームを最初からやり直します。")},
    {Command::Undo,
     "N4",
     Place::MenuItem,
     Translatable("Menu", "元に戻す"),
     Command::GameMenu,
     &TForm1::N4Click,
     "Ctrl+Z",
     {},
     true,
     Translatable("Help", "「ゲーム」→「元に戻す」（Ctrl+Z）: 最後に取った 2 枚を戻します。")},
    // The desktop's redo keys: Ctrl+Shift+Z, and Ctrl+Y beside it.
    {.command = Command::Redo,
     .name = "Redo",
     .place = Place::MenuItem,
     .caption = Translatable("Menu", "取り直す"),
     .menu = Command::GameMenu,
     .handler = &TForm1::RedoClick,
     .shortcut = "Ctrl+Shift+Z",
     .help = Translatable(
         "Help", "「ゲーム」→「取り直す」（Ctrl+Shift+Z）: 元に戻した組をもう一度取ります。"),
     .altShortcut = "Ctrl+Y"},
    // An option: new games only among the deals that can be won, in both games.
    {.command = Command::WinnableOnly,
     .name = "WinnableOnly",
     .place = Place::MenuItem,
     .caption = Translatable("Menu", "勝てる配りだけ"),
     .menu = Command::GameMenu,
     .separatorBefore = true,
     .help = Translatable("Help", "「ゲーム」→「勝てる配りだけ」: 入れておくと、新しいゲームは"
                                  "タモレでもモンテカルロでも勝てる配りだけになります。"),
     .checkable = true},
    {Command::Exit,
     "Exit1",
     Place::MenuItem,
     Translatable("Menu", "終了"),
     Command::GameMenu,
     &TForm1::Exit1Click,
     "Ctrl+Q",
     {},
     true,
     Translatable("Help", "「ゲーム」→「終了」（Ctrl+Q）: ゲームを保存して終わります。")},
    {Command::Deal,
     "N7",
     Place::Bar,
     Translatable("Menu", "カードを配る"),
     std::nullopt,
     &TForm1::N7Click,
     {},
     {'D', false, false},
     false,
     Translatable("Help", "「カードを配る」: 山札から 1 行配ります。")},
    {Command::Hint,
     "N8",
     Place::Bar,
     Translatable("Menu", "ヒントを出す"),
     std::nullopt,
     &TForm1::N8Click,
     {},
     {'H'},
     false,
     Translatable("Help", "「ヒントを出す」: 取れる組を 1 つ、少しの間反転して見せます。")},
    {Command::RecordMenu, "RecordMenu", Place::Menu, Translatable("Menu", "記録")},
    {Command::DealByNumber,
     "DealByNumber",
     Place::MenuItem,
     Translatable("Menu", "番号を指定して配る..."),
     Command::RecordMenu,
     nullptr,
     {},
     {},
     false,
     Translatable("Help",
                  "「記録」→「番号を指定して配る...」: 番号を入れて、そのゲームを配ります。")},
    {Command::ShowRecord,
     "ShowRecord",
     Place::MenuItem,
     Translatable("Menu", "成績を見る..."),
     Command::RecordMenu,
     nullptr,
     {},
     {},
     false,
     Translatable("Help",
                  "「記録」→「成績を見る...」: 遊んだゲームと勝ったゲームの数などを見ます。")},
    {Command::CanStillWin,
     "CanStillWin",
     Place::MenuItem,
     Translatable("Menu", "まだ勝てるか調べる"),
     Command::RecordMenu,
     nullptr,
     {},
     {},
     false,
     Translatable("Help",
                  "「記録」→「まだ勝てるか調べる」: 今の局面からまだ勝てるかどうかを調べます。")},
    {Command::WinningMove,
     "WinningMove",
     Place::MenuItem,
     Translatable("Menu", "勝てる手を探す"),
     Command::RecordMenu,
     nullptr,
     {},
     {'W'},
     false,
     Translatable("Help",
                  "「記録」→「勝てる手を探す」: 勝てる見込みを残す組を 1 つ探して見せます。")},
    {Command::BackToWinnable,
     "BackToWinnable",
     Place::MenuItem,
     Translatable("Menu", "勝てる局面まで戻す"),
     Command::RecordMenu,
     nullptr,
     {},
     {'B'},
     false,
     Translatable(
         "Help",
         "「記録」→「勝てる局面まで戻す」: もう勝てないとき、勝てる局面まで組を戻します。")},
    {.command = Command::Demo,
     .name = "Demo",
     .place = Place::MenuItem,
     .caption = Translatable("Menu", "デモを見る"),
     .menu = Command::RecordMenu,
     .help = Translatable("Help", "「記録」→「デモを見る」: 今の局面から最後まで、1 秒に 1 組ほど"
                                  "解いて見せます。キーかクリックで止まります。")},
    // How the window shows the game.
    {Command::ViewMenu, "ViewMenu", Place::Menu, Translatable("Menu", "表示")},
    {Command::StatusBar,
     "StatusBar",
     Place::MenuItem,
     Translatable("Menu", "ステータスバー"),
     Command::ViewMenu,
     nullptr,
     {},
     {},
     false,
     Translatable("Help",
                  "「表示」→「ステータスバー」: 場の下に、ゲームの様子と、まだ勝てるかどうかを"
                  "出します。"),
     true},
    // Help comes last on the bar, as on every desktop.
    {Command::HelpMenu, "HelpMenu", Place::Menu, Translatable("Menu", "ヘルプ")},
    {Command::HowToPlay,
     "HowToPlay",
     Place::MenuItem,
     Translatable("Menu", "遊び方"),
     Command::HelpMenu,
     nullptr,
     "F1",
     {},
     false,
     Translatable("Help", "「ヘルプ」→「遊び方」（F1）: このウィンドウを開きます。")},
    {Command::About,
     "About",
     Place::MenuItem,
     Translatable("Menu", "このゲームについて"),
     Command::HelpMenu,
     nullptr,
     {},
     {},
     false,
     Translatable(
         "Help",
         "「ヘルプ」→「このゲームについて」: バージョンと、保存するフォルダーを表示します。")},
    // The keys that find and read cards; none changes the game.
    {Command::Partner,
     "PartnerKey",
     Place::TableOnly,
     {},
     std::nullopt,
     &TForm1::PartnerKey,
     {},
     {'P'}},
    {Command::NextTakeable,
     "NextTakeableKey",
     Place::TableOnly,
     {},
     std::nullopt,
     &TForm1::NextTakeableKey,
     {},
     {'T'}},
    {Command::PreviousTakeable,
     "PreviousTakeableKey",
     Place::TableOnly,
     {},
     std::nullopt,
     &TForm1::PreviousTakeableKey,
     {},
     {'T', true}},
    {Command::ReadRow,
     "ReadRowKey",
     Place::TableOnly,
     {},
     std::nullopt,
     &TForm1::ReadRow,
     {},
     {'R'}},
    {Command::ReadTable,
     "ReadTableKey",
     Place::TableOnly,
     {},
     std::nullopt,
     &TForm1::ReadTable,
     {},
     {'S', false, false}},
};

// The help window's lines for the table's letters, in the order it gives them: each names the
// commands whose letters it explains.
struct LetterHelp {
    i18n::Text line;
    Command first;
    std::optional<Command> second = std::nullopt;
};

inline constexpr LetterHelp kLetterHelp[] = {
    {Translatable("Help", "H: ヒントを出します。"), Command::Hint},
    {Translatable("Help", "D: 1 行配ります。"), Command::Deal},
    {Translatable("Help", "P: カーソルのカードと組になるカードへ移ります。"), Command::Partner},
    {Translatable("Help", "T / Shift+T: 取れる次のカード / 前のカードへ移ります。"),
     Command::NextTakeable, Command::PreviousTakeable},
    {Translatable("Help", "R: カーソルのある行を読み上げます。"), Command::ReadRow},
    {Translatable("Help", "S: 場全体を読み上げます。"), Command::ReadTable},
    {Translatable("Help", "W: 勝てる手（勝てる見込みを残す組）を見せます。"), Command::WinningMove},
    {Translatable("Help", "B: 勝てる局面まで戻します。"), Command::BackToWinnable},
};

// The row of a command.
constexpr const CommandRow& RowOf(Command command) {
    for (const CommandRow& row : kCommands)
        if (row.command == command)
            return row;
    return kCommands[0];
}

// The command of a letter typed on the table, if any.
constexpr std::optional<Command> CommandOfLetter(char letter, bool shift) {
    for (const CommandRow& row : kCommands)
        if (row.letter.letter == letter && row.letter.shift == shift)
            return row.command;
    return std::nullopt;
}

// How a letter reads in the keys' lists: "T", "Shift+T".
inline std::string LetterName(TableLetter letter) {
    return (letter.shift ? std::string("Shift+") : std::string()) + letter.letter;
}

} // namespace ui
