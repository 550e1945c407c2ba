// The sheet's cells are where the game's geometry reads them: each face in its suit's row and
// its rank's column, the back and the green patch in the last column.
#include "Sheet.h"

#include "Back.h"
#include "Cards.h"
#include "Face.h"

#include <QPainter>

namespace cardsheet {

QImage DrawSheet(int scale) {
    // Drawn on a 32-bit image, which the painter handles best, and stored without alpha.
    QImage image(table::kSheetWidth * scale, table::kSheetHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);

    auto cell = [&p, scale](const platform::Rect& rect) {
        p.resetTransform();
        p.setClipRect(rect.left * scale, rect.top * scale, rect.Width() * scale,
                      rect.Height() * scale);
        p.scale(scale, scale);
        p.translate(rect.left, rect.top);
    };

    for (int suit = 0; suit < game::kSuits; ++suit) {
        for (int rank = 0; rank < game::kRanks; ++rank) {
            cell(table::FaceCell(game::CardCode(suit, rank)));
            DrawFace(p, static_cast<Suit>(suit), rank);
        }
    }

    cell(table::kBackCell);
    DrawBack(p);
    cell(table::kGreenPatchCell);
    p.fillRect(0, 0, kCardWidth, kCardHeight, QColor(0, 128, 0));

    p.end();
    return image;
}

} // namespace cardsheet
