// WorkerThread in a page without threads: jobs run on the main thread, in order, in the
// posted-work step of the next engine frame (or at once when no engine runs), so a completion
// still arrives "later", as a vendor SDK's would. A job must not block: HttpClient::GetAsync is
// the way to reach the network from one.
#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/services/WorkerThread.h"

namespace rungle {
namespace {

/// Workers alive now: a posted job of a worker that is gone finds nobody and does nothing.
std::vector<const WorkerThread*>& Live() {
    static std::vector<const WorkerThread*> live;
    return live;
}

bool IsLive(const WorkerThread* w) { return std::find(Live().begin(), Live().end(), w) != Live().end(); }

}  // namespace

void WorkerThread::Run(std::function<void()> job) {
    if (cancelled_.load() || !job) return;
    if (!IsLive(this)) Live().push_back(this);
    jobs_.push_back(std::move(job));
    auto runOne = [this] {
        if (!IsLive(this) || cancelled_.load() || jobs_.empty()) return;
        std::function<void()> next = std::move(jobs_.front());
        jobs_.pop_front();
        next();
    };
    if (Engine* engine = Engine::CurrentOrNull()) engine->Post(runOne);
    else runOne();
}

void WorkerThread::Stop() {
    cancelled_ = true;
    jobs_.clear();
    std::erase(Live(), this);
}

void WorkerThread::Loop() {}

}  // namespace rungle
