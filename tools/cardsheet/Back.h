// The back of every card: a red lattice inside a white margin.
#pragma once

class QPainter;

namespace cardsheet {

// Draws the card back into the card-sized area at the painter's origin.
void DrawBack(QPainter& p);

} // namespace cardsheet
