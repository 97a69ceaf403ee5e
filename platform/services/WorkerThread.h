#pragma once
// WorkerThread: one background thread that runs jobs in the order they were queued, the way a
// vendor SDK delivers its completions off the main thread. Stop() (and the destructor) raise the
// cancel flag that long jobs poll, finish the running job and join; queued jobs not yet started
// are dropped. Knows nothing of what the jobs do.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rungle {

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues a job; the thread starts with the first one. Ignored after Stop().
    void Run(std::function<void()> job);
    /// Cancels, joins; safe to call twice.
    void Stop();
    /// True once Stop() began: a long job (a download) should give up.
    bool cancelled() const { return cancelled_.load(); }
    const std::atomic<bool>& cancelFlag() const { return cancelled_; }

private:
    void Loop();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

}  // namespace rungle
