// The pips of the number cards.
#pragma once

#include "Cards.h"

class QPainter;

namespace cardsheet {

// Draws the pips of the ace (index 0) to the ten (index 9) in the usual arrangement.
void DrawPips(QPainter& p, Suit s, int rank);

} // namespace cardsheet
