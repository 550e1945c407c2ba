// A text of the core in the player's language, as the widgets take it.
#pragma once

#include "i18n/Translation.h"

#include <QString>

namespace shell {

inline QString Translated(i18n::Text text) {
    return QString::fromStdString(i18n::Tr(text));
}

} // namespace shell
