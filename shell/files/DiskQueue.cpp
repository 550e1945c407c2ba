// One worker thread and a queue guarded by one mutex.
#include "shell/files/DiskQueue.h"

namespace shell {

DiskQueue::DiskQueue() : thread_([this] { Work(); }) {}

DiskQueue::~DiskQueue() {
    {
        // Set under the lock, or the worker could test its condition, miss the change and then
        // sleep through the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DiskQueue::Run(std::function<void()> job) {
    Add({std::move(job), false});
}

void DiskQueue::RunNewest(std::function<void()> job) {
    Add({std::move(job), true});
}

void DiskQueue::Add(Job job) {
    {
        std::lock_guard lock(mutex_);
        // Only the last waiting job is replaced. Game A followed by a history job keeps both when
        // game B comes, so the order between kinds holds.
        if (job.newest && !jobs_.empty() && jobs_.back().newest)
            jobs_.back() = std::move(job);
        else
            jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DiskQueue::Drain() {
    std::unique_lock lock(mutex_);
    // A running job has already left the queue, so an empty queue alone does not mean finished.
    done_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

void DiskQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tested instead of stopping_, so jobs still waiting at the end are done first.
        if (jobs_.empty())
            return; // stopping, with nothing left to do
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        working_ = true;
        // Unlocked while the job runs, so that adding a job never waits on the disk.
        lock.unlock();
        job.work();
        if (afterEachJob)
            afterEachJob();
        lock.lock();
        working_ = false;
        if (jobs_.empty())
            done_.notify_all();
    }
}

} // namespace shell
