// The store's notices in the player's words.
#pragma once

#include "store/Store.h"

#include <QString>

namespace shell {

QString NoticeText(const store::Notice& notice);

} // namespace shell
