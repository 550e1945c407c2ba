// A deal or a game on the command line wins over the kept game; without either, the kept game
// comes back.
#include "shell/app/StartPlan.h"

namespace shell {

StartPlan PlanStart(std::optional<saved::SavedGame> kept, const StartOptions& options) {
    StartPlan plan;
    plan.choose = options.game;
    if (!kept) {
        plan.firstDeal = options.deal;
        return plan;
    }
    plan.restore = std::move(kept);
    if (options.deal)
        plan.replaceWithDeal = options.deal;
    else if (options.game != game::GameKind::None)
        plan.dealAnew = true;
    return plan;
}

} // namespace shell
