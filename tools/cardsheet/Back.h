#pragma once

class QPainter;

namespace back {

// Draws the card back into the card-sized area at the painter's origin.
void draw(QPainter& p);

} // namespace back
