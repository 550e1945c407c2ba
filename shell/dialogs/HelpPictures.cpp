// Each picture is a few cards laid out as the table lays out タモレ: four to a row, filled in
// deal order, each row drawn over the lower part of the row before; the pair shown is inverted
// as the table marks the cards clicked.
#include "shell/dialogs/HelpPictures.h"

#include "game/CardText.h"
#include "game/TableCells.h"
#include "shell/window/CardSheet.h"
#include "table/Geometry.h"

#include <string_view>
#include <vector>

namespace shell {

namespace {

constexpr int kColumns = 4;
// Rows overlap as on a table well filled, yet each card's corner still shows its rank.
constexpr int kRowPitch = 30;
constexpr int kMargin = 8;

struct Sketch {
    std::vector<std::string_view> cards; // in deal order
    int firstMarked;                     // deal positions of the pair shown inverted
    int secondMarked;
};

// Apart from the pair, no two cards that touch share a rank, so the pair is the only one.
Sketch SketchOf(HelpPicture picture) {
    switch (picture) {
    case HelpPicture::SideBySide:
        return {{"KS", "4D", "9C", "2H", "JD", "7S", "7H", "3C"}, 5, 6};
    case HelpPicture::OneAboveTheOther:
        return {{"KS", "4D", "9C", "2H", "JD", "3C", "9H", "QS"}, 2, 6};
    case HelpPicture::AcrossACorner:
        return {{"KS", "4D", "9C", "2H", "JD", "3C", "4H", "QS"}, 1, 6};
    case HelpPicture::BeforeTaking:
        return {{"KS", "4D", "9C", "2H", "JD", "4S", "6H", "3C"}, 1, 5};
    case HelpPicture::AfterTaking:
        // JD has moved up to the first row's end; 8D and AC came from the stock.
        return {{"KS", "9C", "2H", "JD", "6H", "3C", "8D", "AC"}, -1, -1};
    case HelpPicture::RowEnds:
        return {{"KS", "4D", "9C", "7H", "7C", "JD", "3S", "QH"}, 3, 4};
    }
    return {};
}

} // namespace

QImage DrawHelpPicture(HelpPicture picture, int scale) {
    const Sketch sketch = SketchOf(picture);
    const int count = static_cast<int>(sketch.cards.size());
    const int rows = (count + kColumns - 1) / kColumns;
    const int width = 2 * kMargin + kColumns * table::kCardWidth;
    const int height = 2 * kMargin + (rows - 1) * kRowPitch + table::kCardHeight;

    const platform::Surface sheet = LoadCardSheet(scale);
    platform::Surface surface(width, height, platform::clGreen, scale);
    // In deal order, so that each row covers the one above as on the table.
    for (int m = 0; m < count; ++m) {
        const int code = *game::ParseCardText(sketch.cards[static_cast<std::size_t>(m)]);
        const bool marked = m == sketch.firstMarked || m == sketch.secondMarked;
        surface.CopyRect(table::CellRect(game::CellAt(m, kColumns), kRowPitch, kMargin, kMargin),
                         sheet, table::FaceCell(code),
                         marked ? platform::CopyMode::NOTSRCCOPY : platform::CopyMode::SRCCOPY);
    }

    const QImage view(reinterpret_cast<const uchar*>(surface.Bits()), surface.DeviceWidth(),
                      surface.DeviceHeight(), surface.DeviceWidth() * 4, QImage::Format_RGB32);
    // A copy of its own: the surface's pixels go with it.
    QImage image = view.copy();
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace shell
