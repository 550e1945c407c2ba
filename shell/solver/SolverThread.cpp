// The solver's thread and its limits.
#include "shell/solver/SolverThread.h"

namespace shell {

SolverThread::~SolverThread() {
    cancel_ = true;
}

solver::SolveLimits SolverThread::Limits(std::chrono::milliseconds budget) const {
    solver::SolveLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + budget;
    limits.cancel = &cancel_;
    return limits;
}

} // namespace shell
