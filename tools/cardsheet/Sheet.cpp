#include "Sheet.h"

#include "Back.h"
#include "Cards.h"
#include "Face.h"

#include <QPainter>

namespace sheet {

QImage draw(int scale) {
    // Drawn on a 32-bit image, which the painter handles best, and stored without alpha.
    QImage image(card::columns * card::width * scale, card::rows * card::height * scale,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);

    auto cell = [&p, scale](int column, int row) {
        p.resetTransform();
        p.setClipRect(column * card::width * scale, row * card::height * scale, card::width * scale,
                      card::height * scale);
        p.scale(scale, scale);
        p.translate(column * card::width, row * card::height);
    };

    for (int row = 0; row < card::rows; ++row) {
        for (int rank = 0; rank < card::ranks; ++rank) {
            cell(rank, row);
            face::draw(p, card::suits[row], rank);
        }
    }

    constexpr int extras = card::columns - 1;
    cell(extras, 0);
    back::draw(p);
    cell(extras, 3);
    p.fillRect(0, 0, card::width, card::height, QColor(0, 128, 0));

    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace sheet
