// Draws a card sheet for a larger table on a thread of its own, so that the window's thread
// never waits for it: a running animation keeps every frame while the cards are drawn.
#pragma once

#include "platform/Surface.h"

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace shell {

class SheetDrawer {
public:
    // `drawn` runs on the window's thread, in `context`'s, with the sheet of the scale asked
    // for; never after the drawer has gone. `context` outlives the drawer.
    SheetDrawer(QObject* context, std::function<void(platform::Surface)> drawn);
    ~SheetDrawer();
    SheetDrawer(const SheetDrawer&) = delete;
    SheetDrawer& operator=(const SheetDrawer&) = delete;

    // Asks for the sheet of this scale. Only the last scale asked counts: one asked meanwhile
    // replaces one not yet started, and a sheet finished for a scale no longer wanted is let go.
    void Draw(int scale);
    // Nothing is wanted any more: a sheet being drawn is let go.
    void Cancel();
    // The scale last asked for; 0 for none.
    int Wanted() const;

private:
    void Run();

    QObject* context_; // outlives the drawer, whose thread ends first
    std::function<void(platform::Surface)> drawn_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int wanted_ = 0;  // the scale asked for last
    int pending_ = 0; // a scale asked and not yet started
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace shell
