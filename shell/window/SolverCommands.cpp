// The player's questions to the solver, each asked on its thread and answered through the form
// when the game has not moved on meanwhile.
#include "shell/i18n/Translated.h"
#include "shell/window/MainWindow.h"
#include "solver/Demo.h"
#include "solver/Solver.h"
#include "solver/TakeBack.h"
#include "solver/WinningMove.h"
#include "ui/FormLayout.h"

#include <algorithm>
#include <chrono>

namespace shell {

void MainWindow::AskCanStillWin() {
    // While the panel shows, no game is on the table to ask about.
    if (form_.Panel1.Visible)
        return;
    solver_.Ask([this, position = form_.state] {
        const solver::Verdict verdict =
            solver::Solve(position, solver_.Limits(std::chrono::milliseconds(200))).verdict;
        return
            [this, verdict] { dialogs_.ShowMessage(i18n::Tr(ui::message::ForVerdict(verdict))); };
    });
}

void MainWindow::AskWinningMove() {
    // With no card on the table, as on the panel, there is nothing to solve.
    if (form_.state.TableCount() == 0) {
        const solver::WinningMove none{solver::Verdict::Winnable, std::nullopt, false};
        Dispatch([&] { form_.ShowWinningMove(form_.state, none); });
        return;
    }
    solver_.Ask([this, position = form_.state] {
        // A pair may cost a solve of its own; half a second in all.
        const solver::WinningMove move =
            solver::FindWinningMove(position, solver_.Limits(std::chrono::milliseconds(500)));
        return [this, position, move] {
            bool shown = false;
            Dispatch([&] { shown = form_.ShowWinningMove(position, move); });
            // The game moved on while the solver worked: asked again, of the game as it is.
            if (!shown)
                AskWinningMove();
        };
    });
}

void MainWindow::AskBackToWinnable() {
    // While the panel shows, or once the game is won, no game is on the table to take back.
    if (form_.Panel1.Visible || form_.state.nokori == 0)
        return;
    solver_.Ask([this, position = form_.state] {
        // A fifth of a second for each position going back, three seconds in all.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        const solver::TakeBack found = solver::FindTakeBack(position, [this, end] {
            solver::SolveLimits limits = solver_.Limits(std::chrono::milliseconds(200));
            limits.deadline = std::min(*limits.deadline, end);
            return limits;
        });
        return [this, position, found] {
            bool answered = false;
            Dispatch([&] { answered = form_.BackToWinnable(position, found); });
            // The game moved on while the solver worked: asked again, of the game as it is.
            if (!answered)
                AskBackToWinnable();
        };
    });
}

void MainWindow::AskDemo() {
    // While the panel shows, or once the game is won, no game is on the table to play.
    if (form_.Panel1.Visible || form_.state.nokori == 0)
        return;
    solver_.Ask([this, position = form_.state] {
        const solver::DemoPlan plan =
            solver::PlanDemo(position, solver_.Limits(std::chrono::seconds(1)));
        return [this, position, plan] {
            bool started = false;
            Dispatch([&] { started = form_.StartDemo(position, plan); });
            // The game moved on while the solver worked: asked again, of the game as it is.
            if (!started)
                AskDemo();
        };
    });
}

} // namespace shell
