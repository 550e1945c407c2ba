// The suits' signs, each built once as a path one unit tall and scaled to the size asked for.
#include "Suit.h"

#include <QPainter>
#include <QPainterPath>

namespace cardsheet {

namespace {

// Every shape is built one unit tall around the origin, y pointing down.

QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.12, 0.3, -0.48, 0.12, -0.48, -0.2);
    p.cubicTo(-0.48, -0.4, -0.36, -0.5, -0.23, -0.5);
    p.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
    p.cubicTo(0.02, -0.42, 0.1, -0.5, 0.23, -0.5);
    p.cubicTo(0.36, -0.5, 0.48, -0.4, 0.48, -0.2);
    p.cubicTo(0.48, 0.12, 0.12, 0.3, 0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath Stem() {
    // A flared foot, shared by spades and clubs.
    QPainterPath p;
    p.moveTo(-0.03, 0.05);
    p.quadTo(-0.04, 0.36, -0.2, 0.5);
    p.lineTo(0.2, 0.5);
    p.quadTo(0.04, 0.36, 0.03, 0.05);
    p.closeSubpath();
    return p;
}

QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(-0.12, -0.32, -0.46, -0.16, -0.46, 0.1);
    p.cubicTo(-0.46, 0.26, -0.35, 0.35, -0.23, 0.35);
    p.cubicTo(-0.12, 0.35, -0.04, 0.3, 0, 0.22);
    p.cubicTo(0.04, 0.3, 0.12, 0.35, 0.23, 0.35);
    p.cubicTo(0.35, 0.35, 0.46, 0.26, 0.46, 0.1);
    p.cubicTo(0.46, -0.16, 0.12, -0.32, 0, -0.5);
    p.closeSubpath();
    return p.united(Stem());
}

QPainterPath Club() {
    constexpr qreal r = 0.215;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill); // the lobes overlap; the overlaps must stay filled
    p.addEllipse(QPointF(0, -0.5 + r), r, r);
    p.addEllipse(QPointF(-0.25, 0.08), r, r);
    p.addEllipse(QPointF(0.25, 0.08), r, r);
    // Fill the gap between the three lobes.
    p.addEllipse(QPointF(0, 0.0), 0.12, 0.14);
    return p.simplified().united(Stem());
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.15, -0.2, 0.41, 0);
    p.quadTo(0.15, 0.2, 0, 0.5);
    p.quadTo(-0.15, 0.2, -0.41, 0);
    p.quadTo(-0.15, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

const QPainterPath& Shape(Suit s) {
    static const QPainterPath spade = Spade(), club = Club(), diamond = Diamond(), heart = Heart();
    switch (s) {
    case Suit::Spades:
        return spade;
    case Suit::Clubs:
        return club;
    case Suit::Diamonds:
        return diamond;
    case Suit::Hearts:
        break;
    }
    return heart;
}

} // namespace

void DrawSuit(QPainter& p, Suit s, QPointF centre, qreal height, bool upsideDown) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.scale(height, height);
    p.fillPath(Shape(s), Ink(s));
    p.restore();
}

} // namespace cardsheet
