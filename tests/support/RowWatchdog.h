// A time limit for each row of a Qt Test function, which this Qt's own limit cannot give: it
// counts all the rows of a data-driven function together, so that many slow rows, none of them
// stuck, run it out. Armed in init() and disarmed in cleanup(): a row that runs over is named on
// the error stream and the process aborts, so the run fails at once instead of hanging.
#pragma once

#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace test_support {

class RowWatchdog {
public:
    // TAMORE_ROW_TIMEOUT, in milliseconds, overrides the limit, as QTEST_FUNCTION_TIMEOUT does
    // Qt's.
    explicit RowWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(60))
        : limit_(LimitFromEnvironment(limit)), thread_([this] { Watch(); }) {}
    ~RowWatchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    RowWatchdog(const RowWatchdog&) = delete;
    RowWatchdog& operator=(const RowWatchdog&) = delete;

    // Starts the limit for the row that is about to run; call it from init().
    void Arm() {
        const char* path = QTest::currentAppName();
        const char* slash = path ? std::strrchr(path, '/') : nullptr;
        const char* program = slash ? slash + 1 : path;
        const char* function = QTest::currentTestFunction();
        const char* row = QTest::currentDataTag();
        {
            std::lock_guard lock(mutex_);
            name_ = std::string(program ? program : "?") + ": " + (function ? function : "?") +
                    "(" + (row ? row : "") + ")";
            deadline_ = std::chrono::steady_clock::now() + limit_;
            armed_ = true;
            ++row_;
        }
        changed_.notify_all();
    }

    // Ends the limit for the row that has just run; call it from cleanup().
    void Disarm() {
        {
            std::lock_guard lock(mutex_);
            armed_ = false;
        }
        changed_.notify_all();
    }

private:
    static std::chrono::milliseconds LimitFromEnvironment(std::chrono::milliseconds fallback) {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("TAMORE_ROW_TIMEOUT", &ok);
        return ok && ms > 0 ? std::chrono::milliseconds(ms) : fallback;
    }

    void Watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            const unsigned long row = row_;
            if (changed_.wait_until(lock, deadline_,
                                    [&] { return stopping_ || !armed_ || row_ != row; }))
                continue;
            // Plain stdio: Qt Test's own logging belongs to the test's thread.
            std::fprintf(stderr, "FAIL!  : %s ran over its limit of %lld ms a row\n", name_.c_str(),
                         static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            std::abort();
        }
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::chrono::steady_clock::time_point deadline_;
    std::string name_;
    unsigned long row_ = 0;
    bool armed_ = false;
    bool stopping_ = false;
    std::thread thread_; // last, so that it starts after everything it reads
};

} // namespace test_support
