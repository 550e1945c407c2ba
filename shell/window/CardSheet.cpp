// The card sheets as the program holds them: raw pixels in its read-only data, made by the
// build from the committed pictures in strips one card wide, and wrapped in place, so that a
// drawing reads only the pages of the cards it copies.
#include "shell/window/CardSheet.h"

#include "table/Geometry.h"
#include "tools/cardsheet/Sheet.h"

#include <algorithm>

// Each sheet starts on a page of its own.
__asm__(".pushsection .rodata.tamore_cards, \"a\"\n"
        ".balign 4096\n"
        "tamore_cards_1x:\n"
        ".incbin \"" TAMORE_CARDS_1X "\"\n"
        ".balign 4096\n"
        "tamore_cards_2x:\n"
        ".incbin \"" TAMORE_CARDS_2X "\"\n"
        ".popsection\n");

extern "C" const platform::DevicePixel tamore_cards_1x[];
extern "C" const platform::DevicePixel tamore_cards_2x[];

namespace shell {

platform::Surface LoadCardSheet(int scale) {
    if (!IsBuiltInSheet(scale))
        return DrawCardSheet(scale);
    return platform::Surface::Wrap(scale == 2 ? tamore_cards_2x : tamore_cards_1x,
                                   table::kSheetWidth, table::kSheetHeight, scale,
                                   table::kCardWidth);
}

platform::Surface DrawCardSheet(int scale) {
    const QImage drawn = cardsheet::DrawSheet(scale);
    // RGB32 keeps its top byte set, as the surfaces' pixels need. Packed card by card: the
    // sheet for a table at 400 % is 23 MiB of pixels, mostly plain card.
    return platform::Surface::Pack(
        reinterpret_cast<const platform::DevicePixel*>(drawn.constBits()), table::kSheetWidth,
        table::kSheetHeight, scale, table::kCardWidth, drawn.bytesPerLine() / 4);
}

} // namespace shell
