// The card back: a dark frame, a white margin and a red field under a pale lattice.
#include "Back.h"

#include "Cards.h"

#include <QPainter>

namespace cardsheet {

void DrawBack(QPainter& p) {
    const QColor frame(32, 32, 32);
    const QColor red(190, 24, 36);
    p.fillRect(0, 0, kCardWidth, kCardHeight, frame);
    p.fillRect(1, 1, kCardWidth - 2, kCardHeight - 2, Qt::white);

    // A red field inside a white margin, crossed by a fine pale lattice. The lines run at 45°
    // and are drawn without smoothing, so every crossing lands on whole pixels.
    const QRect field(4, 4, kCardWidth - 8, kCardHeight - 8);
    p.fillRect(field, red);
    p.save();
    p.setClipRect(field.adjusted(1, 1, -1, -1));
    // A line is one pixel of the card wide: on a larger sheet, as many hairlines side by side as
    // there are device pixels to the card's pixel, so the lattice keeps its weight.
    p.setPen(QPen(QColor(244, 190, 196), 0));
    const int scale = qRound(p.transform().m11());
    constexpr int kStep = 6;
    for (int d = -kCardHeight; d < kCardWidth + kCardHeight; d += kStep)
        for (int k = 0; k < scale; ++k) {
            const double x = d + double(k) / scale;
            p.drawLine(QLineF(x, 0, x + kCardHeight, kCardHeight));
            p.drawLine(QLineF(x, kCardHeight, x + kCardHeight, 0));
        }
    p.restore();

    // A thin inner border gives the field a finished edge.
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(QRectF(field).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace cardsheet
