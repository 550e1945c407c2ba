// The handler only writes a byte to a socket that the window's event loop watches: nothing else
// is safe inside a signal handler.
#include "shell/app/EndSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

int pair[2] = {-1, -1};

void Handle(int) {
    const char byte = 1;
    static_cast<void>(::write(pair[1], &byte, 1));
}

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

EndSignals::EndSignals(std::function<void()> end) : end_(std::move(end)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
        return;
    notifier_ = new QSocketNotifier(pair[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(pair[0], &byte, 1) > 0) {
        }
        if (auto end = std::exchange(end_, {}))
            end();
    });
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals)
        ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
    for (int signal : kEndSignals)
        ::signal(signal, SIG_DFL);
    for (int& fd : pair)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

} // namespace shell
