// The synthetic card sheet and the names of its colours.
#include "tests/support/SyntheticSheet.h"

#include "game/Card.h"

namespace test_support {

// Paints a sheet whose pixels can be read back as cards: each face is filled with a colour that
// holds its code, Describe decodes such a colour, and Expected words the result for it.
platform::Surface SyntheticSheet(int scale) {
    platform::Surface sheet(table::kSheetWidth, table::kSheetHeight, 0xFFFFFF, scale);
    for (int suit = 0; suit < game::kSuits; ++suit)
        for (int rank = 0; rank < game::kRanks; ++rank) {
            const int code = game::CardCode(suit, rank);
            sheet.FillRect(table::FaceCell(code), FaceColour(code));
        }
    sheet.FillRect(table::kBackCell, kBackColour);
    sheet.FillRect(table::kGreenPatchCell, platform::clGreen);
    return sheet;
}

std::string Expected(int code, bool inverted) {
    return (inverted ? "inverted card " : "card ") + std::to_string(code);
}

std::string Describe(platform::Colour colour) {
    if (colour == platform::clGreen)
        return "table green";
    if (colour == kBackColour)
        return "back";
    // Card 312 is 0x8030C0 and its inverse 0x7FCF3F; complementing the inverse gives back suit 3,
    // rank 12.
    const bool inverted = (colour & 0x800000) == 0;
    const platform::Colour face = inverted ? (~colour & 0xFFFFFF) : colour;
    const int suit = static_cast<int>((face >> 12) & 0xF);
    const int rank = static_cast<int>((face >> 4) & 0xFF);
    // The mask demands that all bits outside suit and rank match a face, so the sheet's white
    // ground reads "colour FFFFFF", not a card.
    if ((face & 0xFF0F0F) == 0x800000 && suit < 4 && rank < 13)
        return Expected(game::CardCode(suit, rank), inverted);
    char text[32];
    std::snprintf(text, sizeof text, "colour %06X", colour);
    return text;
}

} // namespace test_support
