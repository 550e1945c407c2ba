// The main window: menu bar, the fixed 600 × 500 table view, the choice panel, the close
// question and typed characters. It passes every event to the form and then shows what the
// form changed.
#pragma once

#include "game/DealNumber.h"
#include "shell/app/CommandLine.h"
#include "shell/dialogs/QtDialogs.h"
#include "shell/files/DiskQueue.h"
#include "shell/files/GameFiles.h"
#include "shell/window/ChoicePanel.h"
#include "shell/window/QtTimerDriver.h"
#include "shell/window/TableView.h"
#include "solver/Solver.h"
#include "ui/TForm1.h"

#include <QMainWindow>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

class QAction;

namespace shell {

class HowToPlayWindow;

class MainWindow : public QMainWindow {
public:
    // Draws at scale 2 on a screen denser than one device pixel to the logical one, else at 1.
    // Brings back the game kept in `stateDirectory`, then follows the command line's options.
    explicit MainWindow(const StartOptions& options = {},
                        const QString& stateDirectory = GameFiles::DefaultDirectory());
    ~MainWindow() override;

    ui::TForm1& Form() { return form_; }
    TableView* View() { return view_; }
    ChoicePanel* Panel() { return panel_; }
    QAction* MenuAction(const char* name) const;
    GameFiles& Files() { return *files_; }
    // The files' own thread: every write of the game and the history goes through it.
    DiskQueue& Disk() { return disk_; }
    // Whether the solver works on a question of the player's.
    bool Solving() const { return solving_; }

    // Shows the part of the screen image the form changed, and the panel as the form has it.
    void SyncView();

    int Scale() const { return form_.table.Image1.Scale(); }
    // Asks for another drawing scale; the switch waits until nothing moves on the table.
    void RequestScale(int scale);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Handler> void Dispatch(Handler handler) {
        handler();
        AfterEvent();
    }
    void AfterEvent();
    void UpdateAccessibility();
    void ApplyRequestedScale();
    void BuildMenus();
    // The window's own commands.
    void DealByNumber();
    void ShowRecord();
    // Help: the rules in a window of their own that stays open beside the game, and the
    // program's name, version, licence and folder.
    void ShowHowToPlay();
    void ShowAbout();
    // The table's letter keys.
    void OnTableKey(ui::TableKey key);
    // Runs `work` on the solver's thread, one at a time, and then on the window's thread what it
    // gives back; a request while one runs is dropped.
    template <class Work> void Solve(Work work);
    solver::SolveLimits SolverLimits(std::chrono::milliseconds budget) const;
    // Asks the solver, on a thread of its own for a fifth of a second at most, whether the
    // position can still be won, and answers in a message box.
    void AskCanStillWin();
    // Asks the solver for a move that keeps the game winnable and shows it as a hint.
    void AskWinningMove();
    // Has the game in progress written when it changed, off the window's thread.
    void KeepGame();
    void KeepGame(std::optional<saved::SavedGame> inProgress);
    // A game has ended: marked counted in its file first, then its line added to the history,
    // so that no kill can count it twice.
    void RecordEndedGame(const record::EndedGame& ended);
    // Tells the player, once, of a file that could not be read or written.
    void TellWarnings();
    // The same, asked on the disk's thread: told on the window's.
    void TellWarningsFromDisk();

    QtTimerDriver timers_;
    QtDialogs dialogs_;
    game::SeededDeals deals_;
    ui::TForm1 form_;
    std::unique_ptr<GameFiles> files_;
    // The game as last handed to the disk's thread, so that a frame that changes nothing
    // queues nothing.
    std::optional<std::optional<saved::SavedGame>> queuedGame_;
    // After the files, so that it finishes its writes before they close.
    DiskQueue disk_;
    bool warningQueued_ = false;
    bool solving_ = false;
    std::atomic<bool> cancelSolving_{false};
    TableView* view_;
    ChoicePanel* panel_;
    HowToPlayWindow* howToPlay_ = nullptr;
    std::map<std::string, QAction*, std::less<>> actions_;
    bool keyPreviewInstalled_ = false;
    int requestedScale_ = 1;
    // Last, so that it is joined before anything it reports to goes.
    std::jthread solver_;
};

} // namespace shell
