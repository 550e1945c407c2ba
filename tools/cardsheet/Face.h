#pragma once

#include "Cards.h"

class QPainter;

namespace face {

// Draws one card face into the card-sized area at the painter's origin.
void draw(QPainter& p, card::Suit s, int rank);

} // namespace face
