// A text of the core in the player's language, as the widgets take it.
#pragma once

#include "platform/Translation.h"

#include <QString>

namespace shell {

inline QString Translated(platform::Text text) {
    return QString::fromStdString(platform::Tr(text));
}

} // namespace shell
