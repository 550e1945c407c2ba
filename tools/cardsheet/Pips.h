#pragma once

#include "Cards.h"

class QPainter;

namespace pips {

// Draws the pips of the ace (index 0) to the ten (index 9) in the usual arrangement.
void draw(QPainter& p, card::Suit s, int rank);

} // namespace pips
