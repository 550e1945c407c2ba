// The table of medians with their spread, each figure against its target.
#pragma once

#include "Scenarios.h"

#include <vector>

namespace measure {

// Both programs ran at the same scale.
void PrintReport(const std::vector<GameFigures>& game, const std::vector<MinimalFigures>& minimal,
                 bool launchOnly, int scale);

// The animations' CPU at 400 % against 100 %: within 2.5 times, the pixels being sixteen.
void PrintLargeAgainstActual(const std::vector<GameFigures>& actual,
                             const std::vector<GameFigures>& large);

} // namespace measure
