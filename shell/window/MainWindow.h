// The main window wires the form to the desktop: the menus, the table view at any size,
// the choice panel, the close question and typed characters. It passes every event to the form
// and then shows what the form changed; keeping the game, the solver's thread and the menus
// are classes of their own.
#pragma once

#include "game/DealNumber.h"
#include "shell/app/CommandLine.h"
#include "shell/app/Settings.h"
#include "shell/dialogs/QtDialogs.h"
#include "shell/files/GameKeeper.h"
#include "shell/solver/SolverThread.h"
#include "shell/window/ChoicePanel.h"
#include "shell/window/Menus.h"
#include "shell/window/QtTimerDriver.h"
#include "shell/window/SheetDrawer.h"
#include "shell/window/StatusLine.h"
#include "shell/window/TableView.h"
#include "solver/WinnableDeals.h"
#include "ui/Commands.h"
#include "ui/TForm1.h"

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;

namespace shell {

class HowToPlayWindow;

class MainWindow : public QMainWindow {
public:
    // Draws at scale 2 on a screen denser than one device pixel to the logical one, else at 1.
    // Brings back the game kept in `stateDirectory` (empty: the XDG state folder), then follows
    // the command line's options.
    explicit MainWindow(const StartOptions& options = {}, const QString& stateDirectory = {});
    ~MainWindow() override;

    ui::TForm1& Form() { return form_; }
    TableView* View() { return view_; }
    ChoicePanel* Panel() { return panel_; }
    // The menu item of a component's name ("N2").
    QAction* MenuAction(const char* name) const { return menus_->ActionNamed(name); }
    GameKeeper& Keeper() { return keeper_; }
    // The store's own thread: every read and write of the game and the record goes through it.
    DiskQueue& Disk() { return keeper_.Disk(); }
    // Whether the solver works on a question of the player's.
    bool Solving() const { return solver_.Busy(); }
    StatusLine& Status() { return status_; }

    // Shows the part of the screen image the form changed, and the panel as the form has it.
    void SyncView();
    // Ends the program as a close answered はい does, without asking: the game handed to the
    // disk's thread, which writes it before the program ends.
    void EndKeepingTheGame();

    int Scale() const { return form_.table.Image1.Scale(); }
    // Asks for another drawing scale; the switch waits until nothing moves on the table.
    void RequestScale(int scale);
    // Sizes the window for the table at this zoom (1 is 600 × 500), fitted to its screen.
    void ZoomTo(double zoom);
    // Shows the window as the player left it: full screen, maximised or at its size.
    void ShowAsRemembered();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Handler> void Dispatch(Handler handler) {
        handler();
        AfterEvent();
    }
    void AfterEvent();
    void UpdateAccessibility();
    // Says the status bar's words to a screen reader once the table is at rest.
    void SpeakStatusWhenStill();
    void ApplyRequestedScale();
    // The table took another size in the view: the panel follows, the cards are drawn anew.
    void FollowFit();
    // The window's size for the view's preferred size and what the window holds around it.
    void ResizeToTable();
    void SetFullScreen(bool on);
    // The zoom asked for, within its bounds and no larger than the screen has room for with
    // what the window holds around the table (`around`; guessed when empty).
    double FittedZoom(double zoom, QSize around) const;
    // Remembers the table's size and the window's state for the next run.
    void RememberSize();
    // Brings back the kept game or follows the command line, as the start-up's plan says.
    void Start(const StartOptions& options);
    // Any command of the table, chosen from the menus or typed on the table.
    void Run(ui::Command command);
    // The window's own commands.
    void DealByNumber();
    void ShowRecord();
    // Help: the rules in a window of their own that stays open beside the game, and the
    // program's name, version, licence and folder.
    void ShowHowToPlay();
    void ShowAbout();
    // Asks the solver, for a fifth of a second at most, whether the position can still be won,
    // and answers in a message box.
    void AskCanStillWin();
    // Asks the solver for a move that keeps the game winnable and shows it as a hint.
    void AskWinningMove();
    // Asks the solver how many pairs a lost game must take back to be winnable again, and has
    // the form take them back, or say why none.
    void AskBackToWinnable();
    // Asks the solver for the moves that clear the position, a second at most, and has the
    // form play them as the demo.
    void AskDemo();
    // A key while the demo plays stops it, and does nothing else; a modifier alone does not,
    // and F10 keeps its meaning. True when the event is spent.
    bool StopDemoOnKey(QEvent* event);
    // Has the game in progress written when it changed, off the window's thread.
    void KeepGame();

    QtTimerDriver timers_;
    QtDialogs dialogs_;
    game::SeededDeals clock_;
    // The clock's numbers, or only those of deals that can be won, as the player chose.
    solver::WinnableDeals deals_;
    ui::TForm1 form_;
    GameKeeper keeper_;
    TableView* view_;
    ChoicePanel* panel_;
    std::unique_ptr<Menus> menus_;
    HowToPlayWindow* howToPlay_ = nullptr;
    bool keyPreviewInstalled_ = false;
    // The record's window has been asked for, and waits for its figures.
    bool recordAsked_ = false;
    int requestedScale_ = 1;
    // The form's revision of the kept game when it was last handed to the keeper; none yet.
    std::optional<std::uint64_t> keptRevision_;
    Settings settings_;
    // A larger table's sheet, drawn off the window's thread, until the table takes it.
    std::optional<platform::Surface> drawnSheet_;
    SheetDrawer sheetDrawer_{this, [this](platform::Surface sheet) {
                                 drawnSheet_ = std::move(sheet);
                                 ApplyRequestedScale();
                             }};
    // What the status bar has to say, kept until the table is at rest.
    std::string statusWords_;
    // The status bar's own solver stops and is joined before the window goes, as the player's.
    StatusLine status_;
    // Last, so that its search stops and its thread is joined before anything it reports to
    // goes.
    SolverThread solver_;
};

} // namespace shell
