// The card sheet the program draws every card from.
#pragma once

#include <QImage>

namespace cardsheet {

// The full sheet: 52 faces in suit rows and rank columns, then a column holding the card back,
// two blank white cells and the green patch the table is painted from. At scale 2 every line
// and letter is drawn again for twice the pixels, not enlarged from the smaller sheet.
QImage DrawSheet(int scale = 1);

} // namespace cardsheet
