// Small pictures of the table for the How to Play window, drawn from the program's own card
// sheet: pairs that touch, a pair taken before and after the closing-up, and cards that do not.
#pragma once

#include <QImage>

namespace shell {

enum class HelpPicture {
    SideBySide,
    OneAboveTheOther,
    AcrossACorner,
    BeforeTaking, // a pair marked, two rows dealt
    AfterTaking,  // the same table once the pair is gone and the stock has filled the end
    RowEnds,      // the last card of a row and the first of the next, of equal rank
};

// The picture at drawing scale 1 or 2, with that device pixel ratio, so that its
// deviceIndependentSize() is the same at either scale.
QImage DrawHelpPicture(HelpPicture picture, int scale);

} // namespace shell
