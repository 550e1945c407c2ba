// Drawing until a deal is proven winnable in both games.
#include "solver/WinnableDeals.h"

#include "solver/Solver.h"

#include <utility>

namespace solver {

bool ProvenWinnable(game::DealNumber number, game::GameKind game) {
    SolveLimits limits;
    limits.maxNodes = kWinnableDealNodes;
    return Solve(game::DealOrder(number), kWholeDeck, game::ColumnCount(game), limits).verdict ==
           Verdict::Winnable;
}

game::DealNumber WinnableDeals::NextDealNumber() {
    lastProven_ = false;
    if (auto asked = std::exchange(next_, std::nullopt))
        return *asked;
    game::DealNumber number = draws_.NextDealNumber();
    if (!winnableOnly_)
        return number;
    for (int draw = 1;; ++draw) {
        // タモレ first: its deals are lost more often, so a number fails there sooner.
        if (ProvenWinnable(number, game::GameKind::Tamore) &&
            ProvenWinnable(number, game::GameKind::MonteCarlo)) {
            lastProven_ = true;
            return number;
        }
        if (draw == kMostWinnableDraws)
            return number;
        number = draws_.NextDealNumber();
    }
}

} // namespace solver
