// Start-up work that can wait until the window's first frame is on the screen.
#pragma once

#include <functional>

class QWindow;

namespace shell {

// Runs `then` once, on the event loop, right after the first time `window` is exposed and
// painted.
void AfterFirstFrame(QWindow* window, std::function<void()> then);

} // namespace shell
