// The solver's answer for a numbered deal as text: the deal order, the verdict, the line.
#pragma once

#include "game/DealNumber.h"
#include "game/GameKind.h"

#include <string>

namespace solver {

// The deal order as 52 cards on one line, "winnable" or "not winnable" on the next, then, when
// winnable, one pair of deal-order indexes "i j" a line in the order they leave.
std::string SolveReport(game::DealNumber number, game::GameKind game);

} // namespace solver
