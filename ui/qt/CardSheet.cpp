// Decoding the card sheet picture.
#include "ui/qt/CardSheet.h"

#include <QImage>

namespace shell {

platform::Surface LoadCardSheet() {
    const QImage sheet = QImage(":/assets/cards.png").convertToFormat(QImage::Format_RGB32);
    platform::Surface surface(sheet.width(), sheet.height());
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x)
            surface.SetPixel(x, y, row[x] & 0x00FFFFFF);
    }
    return surface;
}

} // namespace shell
