// Which cards on the table can be taken now and with which partners: the keys that lead the
// cursor from card to partner and from one takeable card to the next, and the table's summary.
#pragma once

#include "game/GameState.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

// The cell numbers of the cards on the table that touch the card of `cell` and share its
// rank, in deal order. Cards in the stock are never partners.
std::vector<int> PartnersOf(const GameState& state, int cell);

enum class Direction { Forward, Backward };

// The first card in deal order after `from` (before it, going backward) that has a partner,
// wrapping round the table and reaching `from` itself last. A `from` outside the table (the
// stock) starts at the first card going forward and at the last going backward.
std::optional<int> NextTakeable(const GameState& state, int from, Direction direction);

// The touching pairs of equal rank on the table now, as cell numbers, the earlier cell first,
// in deal order of the earlier; and the position each leaves when it is taken.
std::vector<std::pair<int, int>> TakeablePairs(const GameState& state);
GameState AfterTaking(const GameState& state, std::pair<int, int> pair);
// How many such pairs the table holds.
int TakeablePairCount(const GameState& state);

// Walks the partners of `anchor`, the anchor among them, in deal order: the one after
// `current`, wrapping round. None when the anchor has no partner or `current` is not one of
// them.
std::optional<int> NextInPartnerRound(const GameState& state, int anchor, int current);

} // namespace game
