// The icon theme's set: the application icon drawn afresh at every size a desktop asks for.
#pragma once

#include <QString>

class QDir;

namespace cardsheet {

// The sizes, in pixels, of the hicolor theme's folders the program installs into.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes icons/<N>x<N>/<name>.png under `folder` for every size. On failure it says why on the
// error stream and returns false.
bool WriteIconSet(const QDir& folder, const QString& name);

} // namespace cardsheet
