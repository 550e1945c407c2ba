// Tells a lone Alt, pressed and released with no other key between, from Alt held for a chord.
#pragma once

#include <Qt>

namespace shell {

class LoneAltKey {
public:
    void Pressed(int key) { alone_ = key == Qt::Key_Alt; }
    // True when this release ends a lone Alt.
    bool Released(int key) {
        const bool lone = alone_ && key == Qt::Key_Alt;
        alone_ = false;
        return lone;
    }

private:
    bool alone_ = false;
};

} // namespace shell
