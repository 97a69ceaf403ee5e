/*
 * Carries a task through its waits on the main loop. Yield, Delay and the other factories fill a
 * TaskWait; awaiting it registers a waiter with the current runner, and Tick later resumes the
 * coroutine once the wait is due or cancelled. Cancellation travels back through a flag inside the
 * TaskWait, which makes the resumed await throw OperationCanceled.
 */
#include "platform/Task.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace rungle {

void TaskPromiseBase::ReportUnobserved(const std::exception_ptr& error) {
    if (!error) return;
    try {
        // Rethrowing is how the stored exception's type is recovered, so that cancellation can be
        // told from failure.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // Cancelling is how tasks are stopped; nothing went wrong.
    } catch (const std::exception& ex) {
        Log::Error(Format("task: a task nobody awaited failed: %s", ex.what()));
    } catch (...) {
        Log::Error("task: a task nobody awaited failed with a non-standard exception");
    }
}

// Every limit that is set must be met; 0 for the frame and -1 for the clocks mean unset. The
// condition comes last, so it isn't called before the limits have passed.
bool TaskRunner::Ready(const Waiter& w) const {
    if (w.untilFrame > 0 && Time::frameCount() < w.untilFrame) return false;
    if (w.gameTarget >= 0 && Time::time() < w.gameTarget) return false;
    if (w.realTarget >= 0 && Time::realtimeSinceStartup() < w.realTarget) return false;
    if (w.condition) {
        try {
            return w.condition();
        } catch (const std::exception& ex) {
            Log::Error(Format("task: a wait condition threw (%s); the wait ends", ex.what()));
            // The task resumes as if the condition had held; the exception isn't passed on to it.
            return true;
        }
    }
    return true;
}

void TaskRunner::Tick() {
    // Take the due waiters out first: resuming one may add new waiters (which wait a frame).
    std::vector<Waiter> due;
    std::vector<Waiter> keep;
    for (auto& w : waiters_) {
        if (w.token.IsCancellationRequested()) {
            *w.cancelled = true;
            due.push_back(std::move(w));
        } else if (Ready(w)) {
            due.push_back(std::move(w));
        } else {
            keep.push_back(std::move(w));
        }
    }
    // This must come before the resumes: a resumed task that waits again adds to waiters_, and a
    // later assignment would drop that waiter.
    waiters_ = std::move(keep);
    // If one of these tasks cancels the token of a later one, that one still throws, because
    // await_resume checks the token again.
    for (auto& w : due) w.handle.resume();
}

FrameWait TaskRunner::NextWait() const {
    FrameWait next = FrameWait::Event();
    for (const Waiter& w : waiters_) {
        // A delay also waits for the next frame, which the timed end never comes before.
        bool timed = w.gameTarget >= 0 || w.realTarget >= 0;
        // One such waiter decides the answer, so the remaining ones needn't be looked at.
        if (!timed || w.condition || w.token.IsCancellationRequested()) return FrameWait::Now();
        if (w.gameTarget >= 0) next = next.Sooner(FrameWait::AtGameTime(w.gameTarget));
        if (w.realTarget >= 0) next = next.Sooner(FrameWait::AtRealTime(w.realTarget));
    }
    return next;
}

void TaskRunner::CancelAll() {
    // Unwinding may start new waits (a catch block awaiting); those are cancelled in turn.
    for (int round = 0; round < 100 && !waiters_.empty(); ++round) {
        // The list is moved out because a resumed task may add to waiters_ during the loop. Such
        // waiters are left for the next round; the limit of 100 rounds ends the loop even if a
        // task keeps catching the cancellation and waiting again.
        auto all = std::move(waiters_);
        waiters_.clear();
        for (auto& w : all) {
            *w.cancelled = true;
            w.handle.resume();
        }
    }
}

TaskRunner::~TaskRunner() {
    // Runs while current_ is still set, so a task that awaits during unwinding can register here
    // and be cancelled in the next round.
    CancelAll();
    if (current_ == this) current_ = nullptr;
}

bool TaskWait::Suspend(coro::coroutine_handle<> h) {
    waiter.handle = h;
    // Points into this TaskWait, which lives in the suspended coroutine's frame, so the runner's
    // copy of the waiter still reaches it.
    waiter.cancelled = &cancelled;
    TaskRunner* runner = TaskRunner::Current();
    if (!runner) {
        Log::Error("task: a task waited with no engine running; it is cancelled");
        cancelled = true;
        return false;  // resume at once, into OperationCanceled
    }
    runner->Add(waiter);
    return true;
}

TaskWait Yield(CancellationToken token) {
    TaskWait w;
    w.waiter.untilFrame = Time::frameCount() + 1;
    w.waiter.token = std::move(token);
    return w;
}

TaskWait Delay(float seconds, CancellationToken token) {
    TaskWait w;
    w.waiter.untilFrame = Time::frameCount() + 1;  // never within the frame that asked
    // Delay(0.5f) at game time 2.0 in frame 10 sets frame 11 and target 2.5, and both must be
    // reached.
    w.waiter.gameTarget = Time::time() + seconds;
    w.waiter.token = std::move(token);
    return w;
}

TaskWait DelayRealtime(float seconds, CancellationToken token) {
    TaskWait w;
    w.waiter.untilFrame = Time::frameCount() + 1;
    w.waiter.realTarget = Time::realtimeSinceStartup() + seconds;
    w.waiter.token = std::move(token);
    return w;
}

TaskWait WaitUntilCondition(std::function<bool()> condition, CancellationToken token) {
    TaskWait w;
    // With no frame or clock limit, the condition is first tried in a Tick, not at the await
    // itself.
    w.waiter.condition = std::move(condition);
    w.waiter.token = std::move(token);
    return w;
}

}  // namespace rungle
