// Watching for the window's first exposure; the window paints and flushes while handling it,
// so work queued from there runs after the frame has gone out.
#include "shell/app/FirstFrame.h"

#include <QEvent>
#include <QWindow>

namespace shell {

namespace {

class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWindow* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWindow* window_;
    std::function<void()> then_;
};

} // namespace

void AfterFirstFrame(QWindow* window, std::function<void()> then) {
    if (window)
        new FirstFrameWatcher(window, std::move(then));
    else
        then();
}

} // namespace shell
