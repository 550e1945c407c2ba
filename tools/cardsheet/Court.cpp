// The court cards' figures, drawn from vectors in the upper half of a frame and repeated
// upside down below it.
#include "Court.h"

#include "Suit.h"

#include <QPainter>
#include <QPainterPath>

namespace cardsheet {

namespace {

// Black suits are dressed without red, so a glance at the colour still tells the suit.
struct Palette {
    // Also fills the jack's cap.
    QColor robe;
    // Fills the jack's feather, the queen's petals and the jewel in the king's crown.
    QColor accent;
};

const QColor kGold(228, 180, 50);
const QColor kSkin(252, 226, 192);
const QColor kLine(24, 24, 24);

Palette PaletteFor(Suit s) {
    if (IsRed(s))
        return {QColor(196, 28, 40), QColor(36, 74, 160)};
    return {QColor(36, 74, 160), QColor(30, 120, 70)};
}

// The frame keeps clear of the corner indices; the figure is drawn in its upper half and
// repeated upside down, as on a real court card.
const QRectF kFrame(17.5, 5.5, 36, 85);
// The half turn in DrawCourt lands the frame on itself only while its opposite edges add up to the
// card's size: 17.5 + 53.5 = 71 across and 5.5 + 90.5 = 96 down. A change of card size therefore
// means new frame numbers too.
constexpr double kCentreX = kCardWidth / 2.0;
constexpr double kMiddleY = kCardHeight / 2.0;

// Leaves its pen and brush set on the painter, so code that draws directly afterwards must set
// both itself. Shapes are opaque and hide what lies beneath, which makes the order of calls in
// each figure matter.
void DrawOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 0.8) {
    p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath EllipsePath(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

void DrawRobe(QPainter& p, const Palette& c) {
    // Sloping shoulders, then straight down to the middle of the card.
    QPainterPath robe;
    // The robe ends one unit below the middle, so that the clip in DrawCourt cuts off its bottom
    // outline and the two halves meet without an extra seam.
    robe.moveTo(kFrame.left(), kMiddleY + 1);
    robe.lineTo(kFrame.left(), 39);
    robe.cubicTo(kFrame.left() + 2, 35.5, kCentreX - 9, 33.5, kCentreX - 5, 33);
    robe.lineTo(kCentreX + 5, 33);
    robe.cubicTo(kCentreX + 9, 33.5, kFrame.right() - 2, 35.5, kFrame.right(), 39);
    robe.lineTo(kFrame.right(), kMiddleY + 1);
    robe.closeSubpath();
    DrawOutlined(p, robe, c.robe);

    // A gold front panel with buttons, and gold trim across the chest.
    QPainterPath panel;
    panel.addRect(QRectF(kCentreX - 3.5, 33.5, 7, kMiddleY - 33.5 + 1));
    DrawOutlined(p, panel, kGold, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    for (double y : {38.0, 42.0, 46.0})
        p.drawEllipse(QPointF(kCentreX, y), 0.8, 0.8);
    QPainterPath trim;
    trim.moveTo(kFrame.left() + 1, 44);
    // The trim is two separate strokes that stop at the panel's edges, leaving the buttons clear.
    // The control points 26 and 45 mirror each other on a card 71 wide.
    trim.quadTo(26, 41.5, kCentreX - 3.5, 41.5);
    trim.moveTo(kFrame.right() - 1, 44);
    trim.quadTo(45, 41.5, kCentreX + 3.5, 41.5);
    p.setPen(QPen(kGold, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the open curves would be filled with the buttons' dark brush.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trim);
}

void DrawCollar(QPainter& p) {
    QPainterPath collar;
    collar.moveTo(kCentreX - 7, 33);
    // The lower curve sags to y 35.5 at the centre and the upper one to 34, which leaves a
    // crescent 1.5 thick.
    collar.quadTo(kCentreX, 38, kCentreX + 7, 33);
    collar.quadTo(kCentreX, 35, kCentreX - 7, 33);
    DrawOutlined(p, collar, Qt::white, 0.7);
}

// Must follow the hair, which would otherwise cover the face, and come before whatever overlaps
// the face, such as the crowns and the beard.
void DrawFeatures(QPainter& p) {
    DrawOutlined(p, EllipsePath({kCentreX, 26}, 5, 6), kSkin, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawEllipse(QPointF(kCentreX - 2, 25), 0.7, 0.7);
    p.drawEllipse(QPointF(kCentreX + 2, 25), 0.7, 0.7);
    p.setPen(QPen(kLine, 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCentreX - 1.3, 29), QPointF(kCentreX + 1.3, 29));
}

void DrawJack(QPainter& p, const Palette& c) {
    // Short hair, a flat cap with a gold band and a feather: the young courtier.
    DrawOutlined(p, EllipsePath({kCentreX, 24.5}, 6.6, 6.2), QColor(120, 78, 36), 0.7);
    DrawRobe(p, c);
    DrawCollar(p);
    DrawFeatures(p);

    // The feather's foot, at y 19 to 20, lies inside the cap's outline, so the cap is drawn
    // afterwards to hide it.
    QPainterPath feather;
    feather.moveTo(kCentreX + 4, 19);
    feather.cubicTo(kCentreX + 6, 12, kCentreX + 10, 9, kCentreX + 14, 8);
    feather.cubicTo(kCentreX + 12, 12, kCentreX + 9, 16, kCentreX + 5, 20);
    feather.closeSubpath();
    DrawOutlined(p, feather, c.accent, 0.6);

    QPainterPath cap;
    cap.moveTo(kCentreX - 8.5, 20.5);
    cap.cubicTo(kCentreX - 8, 14, kCentreX + 8, 14, kCentreX + 8.5, 20.5);
    cap.closeSubpath();
    DrawOutlined(p, cap, c.robe, 0.7);
    QPainterPath band;
    band.addRect(QRectF(kCentreX - 8.5, 19.5, 17, 2));
    DrawOutlined(p, band, kGold, 0.6);
}

void DrawQueen(QPainter& p, const Palette& c) {
    // Long golden hair, a low crown set with pearls, and a flower in hand.
    QPainterPath hair;
    // The hair reaches down to y 39, below the shoulders, and the robe drawn next covers its lower
    // end.
    hair.addRoundedRect(QRectF(kCentreX - 8, 19, 16, 20), 5, 5);
    DrawOutlined(p, hair, QColor(176, 112, 40), 0.7);
    DrawRobe(p, c);
    DrawCollar(p);
    DrawFeatures(p);
    DrawOutlined(p, EllipsePath({kCentreX, 21.5}, 5.4, 2.6), kGold, 0.6);

    QPainterPath crown;
    crown.moveTo(kCentreX - 6, 20);
    crown.lineTo(kCentreX - 6.5, 15);
    crown.lineTo(kCentreX - 3, 17.5);
    crown.lineTo(kCentreX, 13.5);
    crown.lineTo(kCentreX + 3, 17.5);
    crown.lineTo(kCentreX + 6.5, 15);
    crown.lineTo(kCentreX + 6, 20);
    crown.closeSubpath();
    DrawOutlined(p, crown, kGold, 0.7);
    // Each pearl's centre sits 0.7 above a point of the crown, and its radius of 1.1 makes it
    // overlap the tip.
    for (QPointF pearl :
         {QPointF(kCentreX - 6.5, 14.3), QPointF(kCentreX, 12.8), QPointF(kCentreX + 6.5, 14.3)})
        DrawOutlined(p, EllipsePath(pearl, 1.1, 1.1), Qt::white, 0.5);

    p.setPen(QPen(QColor(40, 110, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCentreX + 12, 45), QPointF(kCentreX + 12, 37));
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(kCentreX + 12, 34.5);
        // The turn applies to the petal before the move does. The petal's ellipse touches the
        // origin, so all five meet at the flower's centre, at 0, 72, 144, 216 and 288 degrees.
        t.rotate(72 * i);
        DrawOutlined(p, t.map(EllipsePath({0, -1.8}, 1.3, 1.8)), c.accent, 0.5);
    }
    DrawOutlined(p, EllipsePath({kCentreX + 12, 34.5}, 1.0, 1.0), kGold, 0.4);
}

void DrawKing(QPainter& p, const Palette& c) {
    // White hair and beard, a tall spiked crown with a jewel, and a sceptre.
    DrawOutlined(p, EllipsePath({kCentreX, 25}, 7, 6.5), QColor(236, 236, 236), 0.7);
    DrawRobe(p, c);

    // The same line is drawn twice, dark at 2.6 and then gold at 1.4, which leaves a dark edge 0.6
    // wide on each side.
    p.setPen(QPen(kLine, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCentreX + 12.5, kMiddleY), QPointF(kCentreX + 12.5, 21));
    p.setPen(QPen(kGold, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCentreX + 12.5, kMiddleY), QPointF(kCentreX + 12.5, 21));
    DrawOutlined(p, EllipsePath({kCentreX + 12.5, 19.5}, 2, 2), kGold, 0.6);

    DrawFeatures(p);
    // The beard's upper edge dips to y 28.75 at the centre, so it covers the mouth that
    // DrawFeatures has just drawn at 29.
    QPainterPath beard;
    beard.moveTo(kCentreX - 5, 27);
    beard.quadTo(kCentreX - 4.5, 36, kCentreX, 38);
    beard.quadTo(kCentreX + 4.5, 36, kCentreX + 5, 27);
    beard.quadTo(kCentreX, 30.5, kCentreX - 5, 27);
    DrawOutlined(p, beard, QColor(236, 236, 236), 0.7);

    QPainterPath crown;
    crown.moveTo(kCentreX - 7, 21);
    crown.lineTo(kCentreX - 7.5, 11);
    crown.lineTo(kCentreX - 3.5, 15.5);
    crown.lineTo(kCentreX, 8.5);
    crown.lineTo(kCentreX + 3.5, 15.5);
    crown.lineTo(kCentreX + 7.5, 11);
    crown.lineTo(kCentreX + 7, 21);
    crown.closeSubpath();
    DrawOutlined(p, crown, kGold, 0.7);
    for (QPointF ball :
         {QPointF(kCentreX - 7.5, 10), QPointF(kCentreX, 7.5), QPointF(kCentreX + 7.5, 10)})
        DrawOutlined(p, EllipsePath(ball, 1.1, 1.1), kGold, 0.5);
    DrawOutlined(p, EllipsePath({kCentreX, 18}, 1.5, 1.5), c.accent, 0.5);
}

void DrawHalf(QPainter& p, Suit s, int rank) {
    const Palette c = PaletteFor(s);
    // Any rank other than 10 or 11 gives the king; the range is not checked here.
    switch (rank - kJack) {
    case 0:
        DrawJack(p, c);
        break;
    case 1:
        DrawQueen(p, c);
        break;
    default:
        DrawKing(p, c);
        break;
    }
    DrawSuit(p, s, {kFrame.left() + 5.5, kFrame.top() + 6.5}, 10);
}

} // namespace

void DrawCourt(QPainter& p, Suit s, int rank) {
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            // Together these send a point (x, y) to (width - x, height - y), so the same drawing
            // code yields the lower half.
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        // Set after the turn, so the clip turns with the figure. It replaces the caller's clip
        // until the restore.
        p.setClipRect(QRectF(kFrame.left(), kFrame.top(), kFrame.width(), kMiddleY - kFrame.top()));
        DrawHalf(p, s, rank);
        p.restore();
    }
    // The frame waits until both halves are restored, because their clip would cut away the outer
    // half of its line.
    p.setPen(QPen(Ink(s), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kFrame);
    p.drawLine(QPointF(kFrame.left(), kMiddleY), QPointF(kFrame.right(), kMiddleY));
}

} // namespace cardsheet
