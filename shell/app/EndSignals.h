// SIGTERM, SIGINT and SIGHUP (a logout, a desktop's end of session, Ctrl+C) turned into a call
// on the window's thread, where the program can end as a close does.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace shell {

class EndSignals : public QObject {
public:
    // `end` runs on the window's thread, once, after the first of the signals.
    explicit EndSignals(std::function<void()> end);
    ~EndSignals() override;

private:
    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace shell
