// The search back through the removal record for the last position that can be won.
#include "solver/TakeBack.h"

namespace solver {

TakeBack FindTakeBack(const game::GameState& state,
                      const std::function<SolveLimits()>& limitsOfEach) {
    // One pair more at a time, so the first position that can be won is the nearest.
    game::GameState position = state;
    for (int pairs = 0;; ++pairs) {
        const SolveLimits limits = limitsOfEach ? limitsOfEach() : SolveLimits{};
        switch (Solve(position, limits).verdict) {
        case Verdict::Winnable:
            if (pairs == 0)
                return {TakeBackAnswer::StillWinnable, 0};
            return {TakeBackAnswer::TakeBack, pairs};
        case Verdict::Unknown:
            return {TakeBackAnswer::Unknown, 0};
        case Verdict::NotWinnable:
            break;
        }
        // Nothing left to undo: this is the deal as it was dealt.
        if (!position.Undo())
            return {TakeBackAnswer::LostFromStart, 0};
    }
}

} // namespace solver
