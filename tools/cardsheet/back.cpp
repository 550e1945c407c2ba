#include "back.h"

#include "card.h"

#include <QPainter>

namespace back {

void draw(QPainter& p)
{
    const QColor frame(32, 32, 32);
    const QColor red(190, 24, 36);
    p.fillRect(0, 0, card::width, card::height, frame);
    p.fillRect(1, 1, card::width - 2, card::height - 2, Qt::white);

    // A red field inside a white margin, crossed by a fine white lattice.
    const QRect field(4, 4, card::width - 8, card::height - 8);
    p.fillRect(field, red);
    p.save();
    p.setClipRect(field.adjusted(1, 1, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    constexpr int step = 6;
    for (int d = -card::height; d < card::width + card::height; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + card::height, card::height));
        p.drawLine(QPointF(d, card::height), QPointF(d + card::height, 0));
    }
    p.restore();

    // A thin inner border gives the field a finished edge.
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(QRectF(field).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace back
