// The window's disk work, done on a thread of its own so that the window never waits on the
// disk: jobs run one at a time in the order given, and of several writes of the game waiting
// in a row only the newest is done.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace shell {

class DiskQueue {
public:
    DiskQueue();
    // Finishes every job given, then stops: a closing window leaves its last game written.
    ~DiskQueue();
    DiskQueue(const DiskQueue&) = delete;
    DiskQueue& operator=(const DiskQueue&) = delete;

    // Runs `job` after every job given before it.
    void Run(std::function<void()> job);
    // The same, for a job that makes every earlier one of its kind useless (a whole new game
    // file): it takes the place of such a job still waiting at the end of the queue.
    void RunNewest(std::function<void()> job);
    // Waits until every job given so far is done.
    void Drain();

    // Called on the queue's thread after each job; for a test that looks at the files between
    // two jobs, as a kill would find them.
    std::function<void()> afterEachJob;

private:
    struct Job {
        std::function<void()> work;
        bool newest = false;
    };
    void Add(Job job);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    bool working_ = false;
    bool stopping_ = false;
    // Last, so that it starts after everything it uses.
    std::thread thread_;
};

} // namespace shell
