#pragma once
// Task: an asynchronous operation written as a C++20 coroutine that runs on the main loop. A task
// starts at once and runs until its first wait; it can be awaited by another task (its failure
// then reaches the awaiting caller) or left to run on its own (a failure nobody awaits is logged).
//   Task<> PrepareLevel() { co_await Yield(); co_await Delay(0.5f, token); ... }
// Waits: Yield() (one frame), Delay (game seconds, standing still at time scale 0), DelayRealtime,
// WaitUntil. Each takes an optional CancellationToken: a cancelled wait throws OperationCanceled.
// When the engine shuts down every waiting task is cancelled, so nothing leaks.
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Coro.h"
#include "platform/FrameWait.h"

namespace rungle {

struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && *state_; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<bool> state) : state_(std::move(state)) {}
    std::shared_ptr<bool> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<bool>(false)) {}
    void Cancel() { *state_ = true; }
    bool IsCancellationRequested() const { return *state_; }
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<bool> state_;
};

/// Shared by every task's promise: completion, the awaiting caller, and who owns the frame.
struct TaskPromiseBase {
    coro::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;  ///< the Task object is gone: the frame frees itself when it ends
    bool observed = false;  ///< somebody awaited the result (or its failure)

    /// The awaiting caller is resumed from here, inside this call, rather than by handing its
    /// handle back: a returned handle needs a guaranteed tail call, which WebAssembly engines
    /// without the tail-call feature lack. The caller may free this frame while it runs, so
    /// nothing here touches the frame after the resume.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(coro::coroutine_handle<P> h) noexcept {
            auto& p = h.promise();
            if (p.continuation) {
                coro::coroutine_handle<> caller = p.continuation;
                caller.resume();
                return;
            }
            if (p.detached) {
                ReportUnobserved(p.error);
                h.destroy();
            }
        }
        void await_resume() noexcept {}
    };
    coro::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    /// Logs a failure that no caller awaited (cancellation is not a failure).
    static void ReportUnobserved(const std::exception_ptr& error);
};

template <typename T = void>
class Task;

namespace detail {
template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};
}  // namespace detail

template <typename T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() { Release(); }

    bool IsCompleted() const { return !h_ || h_.done(); }
    bool IsFaulted() const { return h_ && h_.done() && h_.promise().error; }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        void await_suspend(coro::coroutine_handle<> caller) noexcept { h.promise().continuation = caller; }
        T await_resume() {
            if (!h) throw std::logic_error("awaited an empty task");
            auto& p = h.promise();
            p.observed = true;
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (!std::is_void_v<T>) return std::move(*p.value);
        }
    };
    Awaiter operator co_await() const& noexcept { return {h_}; }

private:
    void Release() {
        if (!h_) return;
        if (h_.done()) {
            if (!h_.promise().observed) TaskPromiseBase::ReportUnobserved(h_.promise().error);
            h_.destroy();
        } else {
            h_.promise().detached = true;  // fire-and-forget: the frame frees itself at its end
        }
        h_ = {};
    }
    Handle h_;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() { return Task<T>(Task<T>::Handle::from_promise(*this)); }
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}
}  // namespace detail

/// Wakes waiting tasks on the main loop; one per engine.
class TaskRunner {
public:
    struct Waiter {
        coro::coroutine_handle<> handle;
        int untilFrame = 0;
        double gameTarget = -1;
        double realTarget = -1;
        std::function<bool()> condition;
        CancellationToken token;
        bool* cancelled = nullptr;
    };
    static TaskRunner* Current() { return current_; }
    void MakeCurrent() { current_ = this; }
    void Add(Waiter waiter) { waiters_.push_back(std::move(waiter)); }
    /// Resumes every task whose wait is over or was cancelled.
    void Tick();
    /// Cancels every waiting task and lets each unwind.
    void CancelAll();
    size_t WaitingCount() const { return waiters_.size(); }
    /// When a waiting task next needs a frame: now for yields, conditions and cancelled waits,
    /// the earliest end of a delay otherwise (game time by the time scale; none at 0).
    FrameWait NextWait() const;
    ~TaskRunner();

private:
    bool Ready(const Waiter& w) const;
    std::vector<Waiter> waiters_;
    static inline TaskRunner* current_ = nullptr;
};

/// The one awaitable behind Yield, Delay, DelayRealtime and WaitUntil. Only tasks await it.
struct TaskWait {
    TaskRunner::Waiter waiter;
    bool cancelled = false;
    bool await_ready() const { return waiter.token.IsCancellationRequested(); }
    template <typename P>
        requires std::derived_from<P, TaskPromiseBase>
    bool await_suspend(coro::coroutine_handle<P> h) {
        return Suspend(h);
    }
    void await_resume() const {
        if (cancelled || waiter.token.IsCancellationRequested()) throw OperationCanceled();
    }

private:
    bool Suspend(coro::coroutine_handle<> h);
};

/// Resumes in the next frame.
TaskWait Yield(CancellationToken token = {});
/// Resumes after this many seconds of game time.
TaskWait Delay(float seconds, CancellationToken token = {});
/// Resumes after this many seconds of real time.
TaskWait DelayRealtime(float seconds, CancellationToken token = {});
/// Resumes in the first frame the condition holds (checked once a frame). As with the sequences'
/// Until, name a lambda that owns its captures before awaiting it (a GCC 12 fault).
TaskWait WaitUntilCondition(std::function<bool()> condition, CancellationToken token);
template <typename F>
TaskWait WaitUntil(F&& condition, CancellationToken token = {}) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
                      std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>,
                  "name this lambda before awaiting it: GCC 12 destroys an owning lambda temporary in "
                  "co_await twice");
    return WaitUntilCondition(std::function<bool()>(std::forward<F>(condition)), std::move(token));
}

}  // namespace rungle
