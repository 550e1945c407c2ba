#pragma once

#include <QImage>

namespace icon {

// The application icon: a pair of aces on a green tile, with transparent corners.
QImage draw(int size = 256);

} // namespace icon
