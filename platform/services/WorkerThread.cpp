/*
 * Runs queued jobs one at a time on a thread started by the first Run; mutex_ guards the queue and
 * the change of cancelled_.
 */
#include "platform/services/WorkerThread.h"

#include <exception>

#include "platform/Log.h"

namespace rungle {

void WorkerThread::Run(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    wake_.notify_one();
}

void WorkerThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        jobs_.clear();
        wake_.notify_one();
    }
    // Joined outside the lock, because Loop needs the mutex to see the flag. A job must not call
    // Stop(): a thread cannot join itself.
    if (thread_.joinable()) thread_.join();
}

void WorkerThread::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return cancelled_ || !jobs_.empty(); });
            if (cancelled_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // An exception that left the thread function would terminate the program.
        try {
            job();
        } catch (const std::exception& ex) {
            Log::Error(std::string("services: a worker job threw: ") + ex.what());
        }
    }
}

}  // namespace rungle
