#include "Court.h"

#include "Suit.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Black suits are dressed without red, so a glance at the colour still tells the suit.
struct Palette {
    QColor robe;
    QColor accent;
};

const QColor gold(228, 180, 50);
const QColor skin(252, 226, 192);
const QColor line(24, 24, 24);

Palette paletteFor(card::Suit s) {
    if (card::isRed(s))
        return {QColor(196, 28, 40), QColor(36, 74, 160)};
    return {QColor(36, 74, 160), QColor(30, 120, 70)};
}

// The frame keeps clear of the corner indices; the figure is drawn in its upper half and
// repeated upside down, as on a real court card.
const QRectF frame(17.5, 5.5, 36, 85);
constexpr double cx = card::width / 2.0;
constexpr double midY = card::height / 2.0;

void outlined(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 0.8) {
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

void drawRobe(QPainter& p, const Palette& c) {
    // Sloping shoulders, then straight down to the middle of the card.
    QPainterPath robe;
    robe.moveTo(frame.left(), midY + 1);
    robe.lineTo(frame.left(), 39);
    robe.cubicTo(frame.left() + 2, 35.5, cx - 9, 33.5, cx - 5, 33);
    robe.lineTo(cx + 5, 33);
    robe.cubicTo(cx + 9, 33.5, frame.right() - 2, 35.5, frame.right(), 39);
    robe.lineTo(frame.right(), midY + 1);
    robe.closeSubpath();
    outlined(p, robe, c.robe);

    // A gold front panel with buttons, and gold trim across the chest.
    QPainterPath panel;
    panel.addRect(QRectF(cx - 3.5, 33.5, 7, midY - 33.5 + 1));
    outlined(p, panel, gold, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    for (double y : {38.0, 42.0, 46.0})
        p.drawEllipse(QPointF(cx, y), 0.8, 0.8);
    QPainterPath trim;
    trim.moveTo(frame.left() + 1, 44);
    trim.quadTo(26, 41.5, cx - 3.5, 41.5);
    trim.moveTo(frame.right() - 1, 44);
    trim.quadTo(45, 41.5, cx + 3.5, 41.5);
    p.setPen(QPen(gold, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trim);
}

void drawCollar(QPainter& p) {
    QPainterPath collar;
    collar.moveTo(cx - 7, 33);
    collar.quadTo(cx, 38, cx + 7, 33);
    collar.quadTo(cx, 35, cx - 7, 33);
    outlined(p, collar, Qt::white, 0.7);
}

void drawFace(QPainter& p) {
    outlined(p, ellipse({cx, 26}, 5, 6), skin, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(QPointF(cx - 2, 25), 0.7, 0.7);
    p.drawEllipse(QPointF(cx + 2, 25), 0.7, 0.7);
    p.setPen(QPen(line, 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 1.3, 29), QPointF(cx + 1.3, 29));
}

void drawJack(QPainter& p, const Palette& c) {
    // Short hair, a flat cap with a gold band and a feather: the young courtier.
    outlined(p, ellipse({cx, 24.5}, 6.6, 6.2), QColor(120, 78, 36), 0.7);
    drawRobe(p, c);
    drawCollar(p);
    drawFace(p);

    QPainterPath feather;
    feather.moveTo(cx + 4, 19);
    feather.cubicTo(cx + 6, 12, cx + 10, 9, cx + 14, 8);
    feather.cubicTo(cx + 12, 12, cx + 9, 16, cx + 5, 20);
    feather.closeSubpath();
    outlined(p, feather, c.accent, 0.6);

    QPainterPath cap;
    cap.moveTo(cx - 8.5, 20.5);
    cap.cubicTo(cx - 8, 14, cx + 8, 14, cx + 8.5, 20.5);
    cap.closeSubpath();
    outlined(p, cap, c.robe, 0.7);
    QPainterPath band;
    band.addRect(QRectF(cx - 8.5, 19.5, 17, 2));
    outlined(p, band, gold, 0.6);
}

void drawQueen(QPainter& p, const Palette& c) {
    // Long golden hair, a low crown set with pearls, and a flower in hand.
    QPainterPath hair;
    hair.addRoundedRect(QRectF(cx - 8, 19, 16, 20), 5, 5);
    outlined(p, hair, QColor(176, 112, 40), 0.7);
    drawRobe(p, c);
    drawCollar(p);
    drawFace(p);
    outlined(p, ellipse({cx, 21.5}, 5.4, 2.6), gold, 0.6);

    QPainterPath crown;
    crown.moveTo(cx - 6, 20);
    crown.lineTo(cx - 6.5, 15);
    crown.lineTo(cx - 3, 17.5);
    crown.lineTo(cx, 13.5);
    crown.lineTo(cx + 3, 17.5);
    crown.lineTo(cx + 6.5, 15);
    crown.lineTo(cx + 6, 20);
    crown.closeSubpath();
    outlined(p, crown, gold, 0.7);
    for (QPointF pearl : {QPointF(cx - 6.5, 14.3), QPointF(cx, 12.8), QPointF(cx + 6.5, 14.3)})
        outlined(p, ellipse(pearl, 1.1, 1.1), Qt::white, 0.5);

    p.setPen(QPen(QColor(40, 110, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 12, 45), QPointF(cx + 12, 37));
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(cx + 12, 34.5);
        t.rotate(72 * i);
        outlined(p, t.map(ellipse({0, -1.8}, 1.3, 1.8)), c.accent, 0.5);
    }
    outlined(p, ellipse({cx + 12, 34.5}, 1.0, 1.0), gold, 0.4);
}

void drawKing(QPainter& p, const Palette& c) {
    // White hair and beard, a tall spiked crown with a jewel, and a sceptre.
    outlined(p, ellipse({cx, 25}, 7, 6.5), QColor(236, 236, 236), 0.7);
    drawRobe(p, c);

    p.setPen(QPen(line, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 12.5, midY), QPointF(cx + 12.5, 21));
    p.setPen(QPen(gold, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 12.5, midY), QPointF(cx + 12.5, 21));
    outlined(p, ellipse({cx + 12.5, 19.5}, 2, 2), gold, 0.6);

    drawFace(p);
    QPainterPath beard;
    beard.moveTo(cx - 5, 27);
    beard.quadTo(cx - 4.5, 36, cx, 38);
    beard.quadTo(cx + 4.5, 36, cx + 5, 27);
    beard.quadTo(cx, 30.5, cx - 5, 27);
    outlined(p, beard, QColor(236, 236, 236), 0.7);

    QPainterPath crown;
    crown.moveTo(cx - 7, 21);
    crown.lineTo(cx - 7.5, 11);
    crown.lineTo(cx - 3.5, 15.5);
    crown.lineTo(cx, 8.5);
    crown.lineTo(cx + 3.5, 15.5);
    crown.lineTo(cx + 7.5, 11);
    crown.lineTo(cx + 7, 21);
    crown.closeSubpath();
    outlined(p, crown, gold, 0.7);
    for (QPointF ball : {QPointF(cx - 7.5, 10), QPointF(cx, 7.5), QPointF(cx + 7.5, 10)})
        outlined(p, ellipse(ball, 1.1, 1.1), gold, 0.5);
    outlined(p, ellipse({cx, 18}, 1.5, 1.5), c.accent, 0.5);
}

void drawHalf(QPainter& p, card::Suit s, int rank) {
    const Palette c = paletteFor(s);
    switch (rank - card::jack) {
    case 0:
        drawJack(p, c);
        break;
    case 1:
        drawQueen(p, c);
        break;
    default:
        drawKing(p, c);
        break;
    }
    suit::draw(p, s, {frame.left() + 5.5, frame.top() + 6.5}, 10);
}

} // namespace

namespace court {

void draw(QPainter& p, card::Suit s, int rank) {
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(card::width, card::height);
            p.rotate(180);
        }
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), midY - frame.top()));
        drawHalf(p, s, rank);
        p.restore();
    }
    p.setPen(QPen(card::ink(s), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.drawLine(QPointF(frame.left(), midY), QPointF(frame.right(), midY));
}

} // namespace court
