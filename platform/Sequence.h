#pragma once
// Sequence: a timed sequence written as a C++20 coroutine, owned by a component and resumed by
// the engine's frame loop. Inside one, co_await small things:
//   co_await WaitSeconds(0.5f);            // game time: stands still while timeScale is 0
//   co_await WaitRealSeconds(1);           // real time: goes on meanwhile
//   co_await NextFrame();  co_await WaitFrames(3);  co_await WaitEndOfFrame();
//   co_await Until([&] { return board.IsSettled(); });
//   co_await OtherSequence();              // runs the other sequence to its end, then goes on
// Chained timed waits never lose time: a wait that ends inside a frame hands its overshoot to the
// next wait. A sequence dies with its owner and when its owner is hidden. An exception escaping a
// sequence is logged with the owner's name and stops that sequence only.
#include <cstdint>
#include <exception>
#include <functional>
#include <queue>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Coro.h"
#include "platform/FrameWait.h"

namespace rungle {

class Component;

/// Names one running sequence. An empty handle is null; a stale one (its sequence has ended) is
/// recognised by its generation and ignored.
struct SequenceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, EndOfFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    int untilFrame = 0;   ///< Frames: resumes in the first frame whose count reaches this
    double target = 0;    ///< GameSeconds/RealSeconds: the clock value to reach
    std::function<bool()> condition;  ///< Until
};

class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    /// A nested sequence that ends hands the run back to its parent through the root's `leaf`;
    /// the runner resumes the new leaf at once (a trampoline, so no tail call is needed).
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        promise_type* root = this;          ///< the sequence the engine runs
        coro::coroutine_handle<> parent;    ///< who awaits this one, when nested
        std::exception_ptr error;
        // Kept on the root only:
        WaitState wait;
        Handle leaf;                        ///< the innermost running nested sequence
        bool leafChanged = false;           ///< a nested sequence began or ended: resume the leaf
        bool done = false;
        double carryGameSec = -1;           ///< end of the timed wait just finished, or -1
        double carryRealSec = -1;
    };

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool valid() const { return bool(h_); }
    Handle handle() const { return h_; }

    /// Awaiting a sequence from another runs it nested, to its end.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() const& noexcept { return {h_}; }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// Base of the simple waits: each fills the root's wait state.
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitSeconds : WaitAwaiter {
    explicit WaitSeconds(float seconds) : sec(seconds) {}
    void await_suspend(Sequence::Handle h) const;
    float sec;
};

struct WaitRealSeconds : WaitAwaiter {
    explicit WaitRealSeconds(float seconds) : sec(seconds) {}
    void await_suspend(Sequence::Handle h) const;
    float sec;
};

struct WaitFrames : WaitAwaiter {
    explicit WaitFrames(int frames) : count(frames) {}
    void await_suspend(Sequence::Handle h) const;
    int count;
};

inline WaitFrames NextFrame() { return WaitFrames(1); }

struct WaitEndOfFrame : WaitAwaiter {
    void await_suspend(Sequence::Handle h) const;
};

/// GCC 12 destroys a lambda temporary inside a co_await expression twice when the sequence is
/// stopped at that wait (a heap-use-after-free for lambdas owning a shared_ptr or a string).
/// Name such a condition first: `auto ready = [p] { return p->done; }; co_await Until(ready);`
/// Lambdas that capture nothing, pointers or references are safe as temporaries.
template <typename F>
inline constexpr bool kSafeAwaitOperand =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
    std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>;

struct Until : WaitAwaiter {
    template <typename F>
    explicit Until(F&& condition) : cond(std::forward<F>(condition)) {
        static_assert(kSafeAwaitOperand<F>,
                      "name this lambda before awaiting it: GCC 12 destroys an owning lambda "
                      "temporary in co_await twice (see the note above Until)");
    }
    bool await_ready() const { return cond(); }
    void await_suspend(Sequence::Handle h) const;
    std::function<bool()> cond;
};

/// When the engine resumes sequences: after the per-frame updates, or at the end of the frame.
enum class SequencePhase { Update, EndOfFrame };

/// Runs every started sequence; one per engine.
class SequenceRunner {
public:
    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(SequenceHandle handle) const;
    /// Resumes every sequence whose wait is over for this phase.
    void Tick(SequencePhase phase);
    /// Destroys every sequence (shutdown).
    void Clear();
    size_t RunningCount() const;
    /// When a running sequence next needs a frame: now for frame, end-of-frame and condition
    /// waits, the earliest end of a timed wait otherwise (game time by the time scale; none at 0).
    FrameWait NextWait() const;

private:
    struct Slot {
        std::uint32_t generation = 1;
        Sequence sequence;
        Component* owner = nullptr;
        bool running = false;
        bool stopRequested = false;
        bool inResume = false;
    };
    bool Ready(const WaitState& wait, SequencePhase phase) const;
    void Resume(std::uint32_t index);
    void Finish(std::uint32_t index);
    std::uint32_t FreeSlot();

    std::vector<Slot> slots_;
    // Kept beside the slots so that starting and stopping never walk all of them: a board of
    // thousands of rows leaves as many slots behind, and every component torn down stops its own.
    /// Free slots, lowest first (the slot a linear search would pick).
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> free_;
    /// Running slots of each owner.
    std::unordered_map<const Component*, std::vector<std::uint32_t>> byOwner_;
};

}  // namespace rungle
