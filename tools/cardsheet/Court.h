// The figures of the jack, queen and king.
#pragma once

#include "Cards.h"

class QPainter;

namespace cardsheet {

// Draws the framed, double-ended figure of the jack, queen or king (rank index 10..12).
void DrawCourt(QPainter& p, Suit s, int rank);

} // namespace cardsheet
