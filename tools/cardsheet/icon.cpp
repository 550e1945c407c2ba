/*
 * Draws the application icon as two overlapping cards on a rounded green tile. The painter is
 * scaled once from a 256-unit grid to the requested size, so the tile and both cards use fixed
 * grid numbers. The card behind is drawn first and the front one over it.
 */
#include "icon.h"

#include "suit.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// One card, drawn in a 100 × 136 box around the origin.
void drawCard(QPainter& p, card::Suit s, bool front) {
    const QRectF body(-50, -68, 100, 136);
    QPainterPath path;
    path.addRoundedRect(body, 9, 9);
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(Qt::white);
    p.drawPath(path);

    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(card::ink(s));
    p.drawText(QRectF(-46, -66, 30, 34), Qt::AlignCenter, QStringLiteral("A"));
    suit::draw(p, s, {-31, -17}, 22);
    // The card behind shows only its index, as in a fanned hand.
    if (front)
        suit::draw(p, s, {4, 10}, 60);
}

} // namespace

namespace icon {

QImage draw(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the tile are never painted.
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
    p.setPen(QPen(QColor(0, 70, 20), 4));
    p.setBrush(felt);
    p.drawPath(tile);

    p.translate(100, 132);
    p.rotate(-12);
    drawCard(p, card::Suit::Spades, false);
    // Undoes the first tilt so that the next move runs along the tile's axes, to (156, 124).
    p.rotate(12);
    p.translate(56, -8);
    p.rotate(10);
    drawCard(p, card::Suit::Hearts, true);
    p.end();
    return image;
}

} // namespace icon
