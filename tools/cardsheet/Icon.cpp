// The application icon, drawn from vectors at the size asked for. Small sizes get thicker
// outlines and lose the corner indices, which would only blur into grey at a few pixels.
#include "Icon.h"

#include "Suit.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace cardsheet {

namespace {

// The icon is designed on a 256 × 256 grid; `pixel` is one output pixel in grid units.
struct Detail {
    qreal pixel;
    bool indices; // the corner "A" and its small suit sign
};

// One card, drawn in a 100 × 136 box around the origin.
void DrawCard(QPainter& p, Suit s, bool front, const Detail& detail) {
    const QRectF body(-50, -68, 100, 136);
    QPainterPath path;
    path.addRoundedRect(body, 9, 9);
    // At least a pixel wide, or the white card melts into a pale tile.
    p.setPen(QPen(QColor(30, 30, 30), std::max<qreal>(3, detail.pixel)));
    p.setBrush(Qt::white);
    p.drawPath(path);

    if (detail.indices) {
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(32);
        p.setFont(font);
        p.setPen(Ink(s));
        p.drawText(QRectF(-46, -66, 30, 34), Qt::AlignCenter, QStringLiteral("A"));
        DrawSuit(p, s, {-31, -17}, 22);
    } else if (!front) {
        // Without its index the card behind would show blank; its sign goes in the strip the
        // front card leaves open.
        DrawSuit(p, s, {-24, -30}, 40);
    }
    // Only the front card shows its big sign, as in a fanned hand.
    if (front)
        DrawSuit(p, s, {4, 10}, detail.indices ? 60 : 72);
}

} // namespace

QImage DrawIcon(int size) {
    const Detail detail{256.0 / size, size >= 48};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 256.0, size / 256.0);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QLinearGradient felt(0, 8, 0, 248);
    felt.setColorAt(0, QColor(22, 150, 60));
    felt.setColorAt(1, QColor(0, 100, 30));
    p.setPen(QPen(QColor(0, 70, 20), std::max<qreal>(4, detail.pixel)));
    p.setBrush(felt);
    p.drawPath(tile);

    // Small icons give the cards more of the tile, so that their white still shows inside the
    // outlines.
    if (!detail.indices) {
        p.translate(128, 128);
        p.scale(1.12, 1.12);
        p.translate(-128, -128);
    }
    p.translate(100, 132);
    p.rotate(-12);
    DrawCard(p, Suit::Spades, false, detail);
    p.rotate(12);
    p.translate(56, -8);
    p.rotate(10);
    DrawCard(p, Suit::Hearts, true, detail);
    p.end();
    return image;
}

} // namespace cardsheet
