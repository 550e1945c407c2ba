// One card's face, as the sheet holds it.
#pragma once

#include "Cards.h"

class QPainter;

namespace cardsheet {

// Draws one card face into the card-sized area at the painter's origin.
void DrawFace(QPainter& p, Suit s, int rank);

} // namespace cardsheet
