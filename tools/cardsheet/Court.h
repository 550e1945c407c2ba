#pragma once

#include "Cards.h"

class QPainter;

namespace court {

// Draws the framed, double-ended figure of the jack, queen or king (rank index 10..12).
void draw(QPainter& p, card::Suit s, int rank);

} // namespace court
