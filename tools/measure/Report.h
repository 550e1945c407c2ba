// The table of medians with their spread, each figure against its target.
#pragma once

#include "Scenarios.h"

#include <vector>

namespace measure {

void PrintReport(const std::vector<GameFigures>& game, const std::vector<MinimalFigures>& minimal,
                 bool launchOnly);

} // namespace measure
