// The sheet's thread: it waits for a scale, draws it, and hands it to the window's thread.
#include "shell/window/SheetDrawer.h"

#include "shell/window/CardSheet.h"

namespace shell {

SheetDrawer::SheetDrawer(QObject* context, std::function<void(platform::Surface)> drawn)
    : context_(context), drawn_(std::move(drawn)) {}

SheetDrawer::~SheetDrawer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void SheetDrawer::Draw(int scale) {
    {
        const std::lock_guard lock(mutex_);
        if (scale == wanted_)
            return;
        wanted_ = scale;
        pending_ = scale;
    }
    // Made when a table first needs a sheet of its own, never at the start.
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void SheetDrawer::Cancel() {
    const std::lock_guard lock(mutex_);
    wanted_ = 0;
    pending_ = 0;
}

int SheetDrawer::Wanted() const {
    const std::lock_guard lock(mutex_);
    return wanted_;
}

void SheetDrawer::Run() {
    for (;;) {
        int scale = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_ != 0; });
            if (stopping_)
                return;
            scale = pending_;
            pending_ = 0;
        }
        auto sheet = std::make_shared<platform::Surface>(DrawCardSheet(scale));
        const std::lock_guard lock(mutex_);
        // Asked for another size meanwhile, or going: this one is not kept.
        if (stopping_ || scale != wanted_)
            continue;
        QMetaObject::invokeMethod(
            context_,
            [this, sheet, scale] {
                // Still the size wanted when it arrives, and not taken since.
                if (Wanted() == scale)
                    drawn_(std::move(*sheet));
            },
            Qt::QueuedConnection);
    }
}

} // namespace shell
