// Suit signs as filled vector shapes, so they stay crisp at every size.
#pragma once

#include "Cards.h"

#include <QPointF>

class QPainter;

namespace cardsheet {

// Fills the sign of `s`, `height` pixels tall, centred on `centre`; `upsideDown` turns it 180°
// as on the lower half of a card.
void DrawSuit(QPainter& p, Suit s, QPointF centre, qreal height, bool upsideDown = false);

} // namespace cardsheet
