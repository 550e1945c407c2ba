#pragma once

#include "Cards.h"

#include <QPointF>

class QPainter;

// Suit signs as filled vector shapes, so they stay crisp at every size.
namespace suit {

// Fills the sign of `s`, `height` pixels tall, centred on `centre`; `upsideDown` turns it 180°
// as on the lower half of a card.
void draw(QPainter& p, card::Suit s, QPointF centre, qreal height, bool upsideDown = false);

} // namespace suit
