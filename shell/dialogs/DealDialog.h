// 番号を指定して配る: asks for a deal number, the current one filled in.
#pragma once

#include "game/DealNumber.h"

#include <optional>

class QWidget;

namespace shell {

// The number chosen, or none when the player cancels.
std::optional<game::DealNumber> AskDealNumber(QWidget* parent, game::DealNumber current);

} // namespace shell
