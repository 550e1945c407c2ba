// The main form: it owns the game, the table, the three timers and the window's own state,
// and has a handler for every event the window passes on. Handlers are short: they call the
// rules and the drawing in the game's order.
#pragma once

#include "a11y/SpokenText.h"
#include "game/GameState.h"
#include "game/Partners.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "record/GameRecord.h"
#include "saved/SavedGame.h"
#include "solver/Demo.h"
#include "solver/TakeBack.h"
#include "solver/WinningMove.h"
#include "table/Table.h"
#include "ui/KeyboardCursor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

enum class CloseAction { caNone, caFree };

struct Panel {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
};

struct MenuItemState {
    bool Enabled = true;
};

class TForm1 {
public:
    TForm1(platform::TimerDriver& timers, platform::Dialogs& dialogs, game::DealSource& deals);

    game::GameState state;
    table::Table table;
    platform::Timer Timer1; // deal and refill flights
    platform::Timer Timer2; // closing-up
    platform::Timer Timer3; // opening deal and hint timeout
    platform::Timer Timer4; // the demo's pace
    Panel Panel1;
    MenuItemState N2;
    std::u16string keybuf;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // The keyboard's place on the table.
    KeyboardCursor cursor;
    // Told when a pair leaves and when a deal replaces the game; it counts games, the form
    // does not.
    record::GameRecord record;

    // What the last event's move did, in words for a screen reader; taken once after each
    // event, so words never outlive their move.
    a11y::Announcement TakeAnnouncement() { return std::exchange(announcement_, {}); }

    // A game chosen and not yet won: what closing the window keeps.
    bool GameInProgress() const;
    // The game in progress as it is kept; during the opening deal, with all four of its rows, as
    // the deal will leave it.
    saved::SavedGame Save() const;
    // Puts a checked saved game on the table as it was, without the panel.
    void RestoreGame(const saved::SavedGame& saved);
    // Moves on whenever what closing the window keeps (Save, GameInProgress) may have changed,
    // so that the window keeps the game only then instead of comparing it after every event.
    std::uint64_t KeptRevision() const { return keptRevision_; }

    // Closes the main window, which asks the close question first. The window replaces it
    // with its own close; by default the form answers the question itself.
    std::function<void()> CloseMainWindow;
    bool Closed() const { return closed_; }

    // --- Window events ---
    void FormCreate();
    void FormResize();
    CloseAction FormClose();
    void Image1MouseDown(int X, int Y);
    // The button let go: over a card of the same rank that touches the card this press marked,
    // it judges the pair as a second click there would; anywhere else it leaves the mark.
    void Image1MouseUp(int X, int Y);
    void FormKeyPress(char16_t Key);
    void Button1Click();
    void Button2Click();

    // --- The keyboard on the table ---
    void MoveCursor(CursorKey key);
    // What a press at the centre of a place's visible part does: Space or Return at the
    // cursor, and the stock's own action for a screen reader.
    void PressAt(CursorPlace place);
    void PressAtCursor() { PressAt(CursorAt()); }
    // The cursor's place on the table as it now stands; it keeps to the table from then on.
    CursorPlace CursorAt();
    // The same, read without following the game: what a screen reader's question sees, which
    // must never move the cursor.
    CursorPlace CursorPlaceNow() const { return cursor.Place(state); }
    // The visible part of a place: a card's strip, the whole last card of a column, the top
    // back of the stock.
    platform::Rect PlaceRect(CursorPlace place) const;

    // Escape on the table: the marked cards lose their marks, as after a judgement.
    void EscapeKey();

    // --- Keys that find and read cards; none changes the game ---
    // The cursor to a partner of its card, the next one at each press; 「相手なし」 when none.
    void PartnerKey();
    // The cursor to the next card in deal order (or the previous) that has a partner.
    void TakeableKey(game::Direction direction);
    void NextTakeableKey() { TakeableKey(game::Direction::Forward); }
    void PreviousTakeableKey() { TakeableKey(game::Direction::Backward); }
    // The cursor's row, card by card, and the whole table in one line.
    void ReadRow();
    void ReadTable();
    // Shows a winning move worked out on `askedOn`, as the hint shows a pair; false, doing
    // nothing, when the game has moved on since it was asked.
    bool ShowWinningMove(const game::GameState& askedOn, const solver::WinningMove& move);
    // The answer to 記録 → 勝てる局面まで戻す worked out on `askedOn`: the pairs taken back, or
    // why none are; false, doing nothing, when the game has moved on since it was asked.
    bool BackToWinnable(const game::GameState& askedOn, const solver::TakeBack& found);
    // Undoes `pairs` pairs one after another, as undo does, and says in a message how many: the
    // way back to a position that can be won. Redo takes them again.
    void TakeBack(int pairs);

    // --- The demo ---
    // Plays `plan`, worked out on `askedOn`, from the position on: each move with the game's own
    // animations, a pair about every second, the screen reader told of each as of a player's;
    // a position that cannot be won is said so instead. False, doing nothing, when the game has
    // moved on since it was asked.
    bool StartDemo(const game::GameState& askedOn, const solver::DemoPlan& plan);
    // Any input stops the demo and leaves the position it reached; `told` says so to a screen
    // reader.
    void StopDemo(bool told = true);
    bool DemoRunning() const { return Timer4.Enabled(); }

    // --- Menu commands ---
    void N2Click();
    void N3Click();
    void N4Click();
    // Redo: the pair undo put back last, marked and judged as if the player took it; nothing
    // while the panel shows or when nothing is to be redone.
    void RedoClick();
    void N7Click();
    void N8Click();
    void Exit1Click();

    // --- Timers ---
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

    // Whether any of the three timers runs: a flight, a closing-up, the opening deal or a hint.
    bool Animating() const;
    // Draws the whole screen afresh from the game, as after new surfaces: the new game's
    // picture while it stands, else the full redraw. Meant for a moment when nothing moves.
    void RedrawScreen();

    // --- Game operations ---
    void start();
    // A new game of the given deal, the panel shown as after 新規ゲーム; the record counts it
    // apart when it was proven winnable by the option that deals only such games.
    void StartDeal(game::DealNumber number, bool provenWinnable = false);
    void hyouji();
    void hanbetu();
    void hint();
    void hint2();
    void kubaru();

private:
    void ChooseGame(int value);
    // Marks two cells and shows them inverted as the hint does, the cursor on the first, until
    // the hint's timeout clears them.
    void ShowPair(int firstCell, int secondCell);
    // A change to the game first stops a running flight or closing-up as if it had ended
    // (without its stuck check) and redraws, so no stale card stays on the screen.
    void SettleAnimations();
    // The last animation has ended: the table's working pictures give back their memory.
    void RestWhenStill();
    void StopOpeningDeal();
    void KeptGameChanged() { ++keptRevision_; }
    bool ClickedTopOfStock(int X, int Y) const;
    int ColumnAt(int X) const;
    int LastRowOfColumn(int column) const;
    // The cell a press at (X, Y) on the table's side finds, counted from 0; it holds a card
    // only when HoldsCard says so.
    game::Cell CellUnder(int X, int Y) const;

    platform::Dialogs& dialogs_;
    game::DealSource& deals_;
    bool closed_ = false;
    std::uint64_t keptRevision_ = 0;
    a11y::Announcement announcement_;
    // The partner key's round: the card it started from, and where it last put the cursor.
    int partnerAnchor_ = -1;
    int partnerAnchorCard_ = -1;
    int partnerLanding_ = -1;
    // The card the last mouse press marked as the first of a pair, until the button is let go.
    std::optional<game::Cell> pressMarked_;
    // The demo's moves still to make, and the position its last move left: a game that has
    // moved otherwise ends the demo.
    std::vector<solver::DemoMove> demoMoves_;
    std::size_t demoNext_ = 0;
    std::string demoRecord_;
    int demoRows_ = 0;
};

} // namespace ui
