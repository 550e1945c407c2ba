// The start-up's choice between the game kept at the last close and what the command line
// asks for.
#pragma once

#include "game/DealNumber.h"
#include "game/GameKind.h"
#include "saved/SavedGame.h"
#include "shell/app/CommandLine.h"

#include <optional>

namespace shell {

struct StartPlan {
    // The deal the form's first deal is to be, when no kept game comes back: dealt once, drawn
    // once.
    std::optional<game::DealNumber> firstDeal;
    // The kept game to bring back as it was.
    std::optional<saved::SavedGame> restore;
    // A deal asked for replaces a kept game, as a new game would; a game asked for deals anew.
    std::optional<game::DealNumber> replaceWithDeal;
    bool dealAnew = false;
    // The game chosen without the panel, as its button would.
    game::GameKind choose = game::GameKind::None;
};

StartPlan PlanStart(std::optional<saved::SavedGame> kept, const StartOptions& options);

} // namespace shell
