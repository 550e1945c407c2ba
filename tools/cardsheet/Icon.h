// The application icon.
#pragma once

#include <QImage>

namespace cardsheet {

// The application icon: a pair of aces on a green tile, with transparent corners.
QImage DrawIcon(int size = 256);

} // namespace cardsheet
