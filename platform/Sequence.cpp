/*
 * Runs sequences as coroutines, each in a slot of the runner, and resumes them as their waits end.
 * An awaiter records its wait on the root promise and suspends; Tick tests that wait and calls
 * Resume, which clears it and runs the innermost nested sequence. Nested sequences begin and end
 * by moving the root's leaf, so Resume loops instead of recursing. A sequence that ends or is
 * stopped goes through Finish, which frees the slot and raises its generation so that old handles
 * stop matching.
 */
#include "platform/Sequence.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rungle {
namespace {

Sequence::promise_type& RootOf(Sequence::Handle h) { return *h.promise().root; }

/// The clock a new timed wait counts from: the end of the wait just finished, when this resume
/// came from one (so chained waits keep their overshoot), else the clock's present value.
double BaseTime(double& carry, double now) {
    // Taken once, then reset to -1. A 0.5 s wait begun at 10.0 ends at 10.5; if the frame comes at
    // 10.6, a following 0.5 s wait targets 11.0, not 11.1.
    double base = carry >= 0 ? carry : now;
    carry = -1;
    return base;
}

constexpr int kMaxResumesPerTick = 1000;  // guards a sequence that waits zero time in a loop

std::string OwnerName(const Component* owner) {
    return owner ? owner->ClassName() + " on '" + owner->gameObject().Path() + "'" : "no owner";
}

}  // namespace

// Runs as a body ends. A nested sequence makes its parent the leaf, and Resume continues there; a
// top sequence has no parent, and its done flag tells Resume to finish the slot.
void Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        p.root->leaf = Handle::from_address(p.parent.address());
        p.root->leafChanged = true;
        return;
    }
    p.done = true;
}

// The child is still suspended at its start, so making it the leaf is enough for Resume to run it.
// Sharing the parent's root puts the child's own waits where Tick finds them.
void Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.parent = parent;
    cp.root = parent.promise().root;
    cp.root->leaf = child;
    cp.root->leafChanged = true;
}

void Sequence::ChildAwaiter::await_resume() {
    // An exception climbs one level at a time: rethrown here, it is caught by the parent's body or
    // ends up in the parent's own error.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& root = RootOf(h);
    root.carryRealSec = -1;
    root.wait = {WaitKind::GameSeconds, 0, BaseTime(root.carryGameSec, Time::time()) + sec, {}};
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    auto& root = RootOf(h);
    root.carryGameSec = -1;
    root.wait = {WaitKind::RealSeconds, 0,
                 BaseTime(root.carryRealSec, Time::realtimeSinceStartup()) + sec, {}};
}

void WaitFrames::await_suspend(Sequence::Handle h) const {
    auto& root = RootOf(h);
    root.carryGameSec = root.carryRealSec = -1;
    // A count below 1 is taken as 1: WaitFrames(0) awaited in frame 7 resumes in frame 8, not
    // again in the same frame.
    root.wait = {WaitKind::Frames, Time::frameCount() + (count < 1 ? 1 : count), 0, {}};
}

void WaitEndOfFrame::await_suspend(Sequence::Handle h) const {
    auto& root = RootOf(h);
    root.carryGameSec = root.carryRealSec = -1;
    root.wait = {WaitKind::EndOfFrame, Time::frameCount(), 0, {}};
}

void Until::await_suspend(Sequence::Handle h) const {
    auto& root = RootOf(h);
    root.carryGameSec = root.carryRealSec = -1;
    root.wait = {WaitKind::Until, 0, 0, cond};
}

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence) {
    if (!sequence.valid()) return {};
    std::uint32_t index = FreeSlot();
    Slot& slot = slots_[index];
    slot.sequence = std::move(sequence);
    slot.owner = owner;
    slot.running = true;
    slot.stopRequested = false;
    byOwner_[owner].push_back(index);
    auto& root = slot.sequence.handle().promise();
    root.leaf = slot.sequence.handle();
    // Built before the first run, which may already finish the sequence and raise the slot's
    // generation; the caller then gets a stale handle that counts as ended.
    SequenceHandle handle{index, slot.generation};
    Resume(index);  // runs at once up to its first wait
    return handle;
}

std::uint32_t SequenceRunner::FreeSlot() {
    if (!free_.empty()) {
        std::uint32_t index = free_.top();
        free_.pop();
        return index;
    }
    slots_.emplace_back();
    return std::uint32_t(slots_.size() - 1);
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const {
    // A reused slot differs by generation: once slot 3 passes from generation 1 to 2, handle {3,
    // 1} is ignored. A sequence with a stop pending already counts as ended.
    return handle && handle.slot < slots_.size() && slots_[handle.slot].running &&
           slots_[handle.slot].generation == handle.generation && !slots_[handle.slot].stopRequested;
}

void SequenceRunner::Stop(SequenceHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = slots_[handle.slot];
    // A sequence cannot be destroyed while it runs; it ends as soon as it suspends.
    if (slot.inResume)
        slot.stopRequested = true;
    else
        Finish(handle.slot);
}

void SequenceRunner::StopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // A copy: each stop that finishes at once takes its slot out of the owner's list.
    const std::vector<std::uint32_t> mine = it->second;
    for (std::uint32_t i : mine) Stop({i, slots_[i].generation});
}

bool SequenceRunner::Ready(const WaitState& wait, SequencePhase phase) const {
    if (phase == SequencePhase::EndOfFrame) return wait.kind == WaitKind::EndOfFrame;
    switch (wait.kind) {
        case WaitKind::None: return true;
        case WaitKind::Frames: return Time::frameCount() >= wait.untilFrame;
        case WaitKind::GameSeconds: return Time::time() >= wait.target;
        case WaitKind::RealSeconds: return Time::realtimeSinceStartup() >= wait.target;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::Until: return wait.condition && wait.condition();
    }
    return false;
}

// A single frame, end-of-frame or condition wait settles the answer as now; among timed waits the
// soonest wins, and with nothing running it stays an event wait.
FrameWait SequenceRunner::NextWait() const {
    FrameWait next = FrameWait::Event();
    for (const Slot& slot : slots_) {
        if (!slot.running || slot.stopRequested) continue;
        const WaitState& wait = slot.sequence.handle().promise().wait;
        if (wait.kind == WaitKind::GameSeconds) next = next.Sooner(FrameWait::AtGameTime(wait.target));
        else if (wait.kind == WaitKind::RealSeconds) next = next.Sooner(FrameWait::AtRealTime(wait.target));
        else return FrameWait::Now();
    }
    return next;
}

void SequenceRunner::Tick(SequencePhase phase) {
    const auto count = std::uint32_t(slots_.size());  // sequences started during the tick wait
    for (std::uint32_t i = 0; i < count; ++i) {
        int resumes = 0;
        // Several short waits can end in one frame: 0.01 s waits chained from 1.00 target 1.01,
        // 1.02 and 1.03, and a frame at 1.05 passes all three.
        for (; resumes < kMaxResumesPerTick; ++resumes) {
            if (!slots_[i].running || slots_[i].stopRequested) break;
            auto& root = slots_[i].sequence.handle().promise();
            bool ready;
            try {
                ready = Ready(root.wait, phase);
            } catch (const std::exception& ex) {
                Log::Error(Format("sequence: a wait condition threw (%s); the sequence stops", ex.what()));
                Finish(i);
                break;
            }
            if (!ready) break;
            // A timed wait hands its end time to the next wait of the same clock.
            if (root.wait.kind == WaitKind::GameSeconds) root.carryGameSec = root.wait.target;
            if (root.wait.kind == WaitKind::RealSeconds) root.carryRealSec = root.wait.target;
            Resume(i);
            // An end-of-frame wait is ready throughout this phase, so without the break a loop
            // over WaitEndOfFrame would run up to the resume limit in a single frame.
            if (phase == SequencePhase::EndOfFrame) break;
        }
        if (resumes == kMaxResumesPerTick && slots_[i].running)
            Log::Error(Format("sequence: a sequence of %s was resumed %d times in one frame and waits for the next; "
                              "it loops over waits that are already over: await NextFrame() in the loop",
                              OwnerName(slots_[i].owner).c_str(), kMaxResumesPerTick));
    }
}

void SequenceRunner::Resume(std::uint32_t index) {
    Sequence::Handle top = slots_[index].sequence.handle();
    // The promise lives in the coroutine frame, not in the slot, so this reference stays valid
    // when the slot vector grows.
    auto& root = top.promise();
    root.wait = {};
    slots_[index].inResume = true;
    // Entering or leaving a nested sequence suspends with a new leaf and no wait: run it now.
    do {
        root.leafChanged = false;
        root.leaf.resume();
    } while (root.leafChanged && !root.done);
    // The slot vector may have grown while the sequence ran: index again.
    Slot& slot = slots_[index];
    slot.inResume = false;
    root.carryGameSec = root.carryRealSec = -1;
    if (root.done) {
        if (root.error) {
            std::string who = OwnerName(slot.owner);
            try {
                std::rethrow_exception(root.error);
            } catch (const std::exception& ex) {
                Log::Error(Format("sequence: exception in a sequence of %s: %s", who.c_str(), ex.what()));
            } catch (...) {
                Log::Error(Format("sequence: unknown exception in a sequence of %s", who.c_str()));
            }
        }
        Finish(index);
    } else if (slot.stopRequested) {
        Finish(index);
    }
}

// Call only while the sequence is suspended, since a running coroutine cannot be destroyed. The
// owner's list is updated first, because the slot's owner is its key and is cleared below.
void SequenceRunner::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (auto it = byOwner_.find(slot.owner); it != byOwner_.end()) {
        std::erase(it->second, index);
        if (it->second.empty()) byOwner_.erase(it);
    }
    slot.running = false;
    slot.stopRequested = false;
    slot.owner = nullptr;
    free_.push(index);
    ++slot.generation;
    // Generation 0 marks a null handle, so the counter wraps from its maximum to 1.
    if (slot.generation == 0) slot.generation = 1;
    Sequence dead = std::move(slot.sequence);  // destroyed here, after the slot is free
}

void SequenceRunner::Clear() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].running) Finish(i);
    slots_.clear();
    free_ = {};
    byOwner_.clear();
}

// Counts sequences with a stop pending too, unlike IsRunning.
size_t SequenceRunner::RunningCount() const {
    size_t n = 0;
    for (auto& s : slots_) n += s.running ? 1 : 0;
    return n;
}

}  // namespace rungle
