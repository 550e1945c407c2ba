// Decoding the card sheet picture drawn for the drawing scale.
#include "ui/qt/CardSheet.h"

#include "table/Geometry.h"

#include <QImage>
#include <algorithm>

namespace shell {

platform::Surface LoadCardSheet(int scale) {
    QImage sheet(scale == 2 ? QStringLiteral(":/assets/cards@2x.png")
                            : QStringLiteral(":/assets/cards.png"));
    // RGB32 pixels are 0xFFRRGGBB, the surfaces' own form, so rows copy as they are.
    sheet.convertTo(QImage::Format_RGB32);
    platform::Surface surface(table::kSheetWidth, table::kSheetHeight, 0, scale);
    const int width = std::min(surface.DeviceWidth(), sheet.width());
    const int height = std::min(surface.DeviceHeight(), sheet.height());
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const platform::DevicePixel*>(sheet.constScanLine(y)), width,
                    surface.Bits() + static_cast<std::ptrdiff_t>(y) * surface.DeviceWidth());
    return surface;
}

} // namespace shell
