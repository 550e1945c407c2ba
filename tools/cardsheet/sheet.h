#pragma once

#include <QImage>

namespace sheet {

// The full sheet: 52 faces in suit rows and rank columns, then a column holding the card back,
// two blank white cells and the green patch the table is painted from.
QImage draw();

} // namespace sheet
