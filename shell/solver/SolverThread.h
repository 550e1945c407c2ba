// The solver's questions of the player's, each on a thread of its own, one at a time, within a
// budget of time, and answered on the window's thread.
#pragma once

#include "solver/Solver.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <thread>

namespace shell {

class SolverThread : public QObject {
public:
    // A closing window stops the search at once, and waits for its thread.
    ~SolverThread() override;

    // Whether the solver works on a question.
    bool Busy() const { return busy_; }

    // Runs `work` on the solver's thread and then, on the window's, the answer it gives back;
    // a question asked while one runs is dropped.
    template <class Work> void Ask(Work work) {
        if (busy_)
            return;
        busy_ = true;
        thread_ = std::jthread([this, work] {
            auto answer = work();
            QMetaObject::invokeMethod(
                this,
                [this, answer] {
                    busy_ = false;
                    answer();
                },
                Qt::QueuedConnection);
        });
    }

    // The limits of a search that may take `budget`, and stops when the window closes.
    solver::SolveLimits Limits(std::chrono::milliseconds budget) const;

private:
    bool busy_ = false;
    std::atomic<bool> cancel_{false};
    // Last, so that it is joined before anything it reports to goes.
    std::jthread thread_;
};

} // namespace shell
