/*
 * Keeps every tween in one growing table of reusable slots, reached through handles of index plus
 * generation. Tick picks the live tweens that belong to no sequence and passes each to Advance,
 * which spends the delay, takes the start values once and applies eased progress; Finish then
 * frees the slot and runs the callback. A sequence is a tween whose Advance drives its steps in
 * turn. Callbacks may create or kill tweens, so code that runs them must look slots up again
 * afterwards.
 */
#include "platform/ui/Tween.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenRunner.h"

namespace rungle {
namespace {

struct TweenData {
    const GameObject* target = nullptr;  // null for sequences, pauses and callbacks
    float durationSec = 0;
    float elapsedSec = 0;
    // Counts down to zero before begin runs; elapsedSec does not move until then.
    float delaySec = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool started = false;
    bool isSequence = false;
    bool inSequence = false;  // ticked by its sequence, not by the runner
    std::function<void()> begin;          // takes the start values
    std::function<void(float)> apply;     // eased progress, 0..1 (past 1 while overshooting)
    std::function<void()> onComplete;
    std::vector<TweenHandle> steps;
    // Index into steps of the one now running; it equals steps.size() once the sequence is done.
    size_t currentStep = 0;
};

struct Slot {
    // Starts at 1 because generation 0 marks an empty handle.
    uint32_t generation = 1;
    bool alive = false;
    TweenData data;
};

// Growing this vector moves its elements, so a TweenData pointer must not be used after anything
// that may allocate a slot.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

constexpr float FOREVER_SEC = 1e9f;

}  // namespace

namespace {

// Resolves a handle to its data, or null if it is empty, out of range, freed, or its slot now
// holds a later tween.
TweenData* Data(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (generation == 0 || index >= slots.size()) return nullptr;
    Slot& s = slots[index];
    return s.alive && s.generation == generation ? &s.data : nullptr;
}

// Takes the first dead slot before growing the table. The generation is left alone, since Free has
// already raised it.
uint32_t Allocate() {
    auto& slots = Slots();
    for (uint32_t i = 0; i < slots.size(); ++i)
        if (!slots[i].alive) {
            slots[i].alive = true;
            slots[i].data = {};
            return i;
        }
    slots.push_back({});
    slots.back().alive = true;
    return uint32_t(slots.size() - 1);
}

void Free(uint32_t index) {
    auto& slots = Slots();
    if (index >= slots.size() || !slots[index].alive) return;
    // The steps are moved out and the slot marked dead before they are killed, because each Kill
    // comes back into Free. Steps that already finished have stale handles and are ignored.
    std::vector<TweenHandle> steps = std::move(slots[index].data.steps);
    slots[index].alive = false;
    ++slots[index].generation;
    slots[index].data = {};
    for (auto& step : steps) step.Kill();
}

}  // namespace

class TweenEngine {
public:
    static TweenHandle Make(TweenData data) {
        TweenRunner::Ensure();
        uint32_t index = Allocate();
        Slots()[index].data = std::move(data);
        return {index, Slots()[index].generation};
    }
    static TweenHandle Handle(uint32_t index) { return {index, Slots()[index].generation}; }
    static uint32_t Index(TweenHandle h) { return h.index_; }
    static uint32_t Generation(TweenHandle h) { return h.generation_; }

    /// Advances one tween by dtSec; returns the time left over once it ended, or -1 while it runs.
    static float Advance(uint32_t index, float dtSec) {
        TweenData* d = &Slots()[index].data;
        if (d->delaySec > 0) {
            // With a delay of 0.1, a duration of 0.2 and dtSec 0.35, the delay takes 0.1,
            // elapsedSec becomes 0.25, apply gets 1 and 0.05 is returned.
            float used = std::min(d->delaySec, dtSec);
            d->delaySec -= used;
            dtSec -= used;
            if (d->delaySec > 0) return -1;
        }
        // Start values are read only after the delay, so they include whatever earlier steps or
        // other code did to the target meanwhile.
        if (!d->started) {
            d->started = true;
            if (d->begin) d->begin();
        }
        if (d->isSequence) return AdvanceSequence(index, dtSec);
        d->elapsedSec += dtSec;
        // A zero duration counts as already complete, which also avoids a division by zero; the
        // whole dtSec is then left over.
        float t = d->durationSec > 0 ? d->elapsedSec / d->durationSec : 1;
        // The last call passes exactly 1 instead of the eased value, so the end does not depend on
        // the ease or on how far the frame overshot.
        if (d->apply) d->apply(t >= 1 ? 1 : Evaluate(d->ease, t));
        return t >= 1 ? d->elapsedSec - d->durationSec : -1;
    }

    /// Runs the callback of a tween that reached its end and frees it.
    static void Finish(uint32_t index) {
        // The callback is taken out first because Free clears the data. It runs last, when the
        // handle is already inactive and the slot can be reused by a tween it starts.
        auto callback = std::move(Slots()[index].data.onComplete);
        Free(index);
        if (callback) callback();
    }

private:
    // Runs as many steps as the time allows. With steps of 0.2 and 0.1 seconds and dtSec 0.25, the
    // first finishes and the second receives the remaining 0.05.
    static float AdvanceSequence(uint32_t index, float dtSec) {
        uint32_t generation = Slots()[index].generation;
        for (;;) {
            // Looked up on each pass, since the previous step's callback may have killed the
            // sequence or grown the table.
            TweenData* d = Data(index, generation);
            if (!d) return -1;  // killed by a step's callback
            if (d->currentStep >= d->steps.size()) return dtSec;
            TweenHandle step = d->steps[d->currentStep];
            // A step killed on its own is skipped without using any time.
            if (!step.IsActive()) {
                ++d->currentStep;
                continue;
            }
            float left = Advance(Index(step), dtSec);
            if (left < 0) return -1;
            // Must come before Finish, whose callback could invalidate d.
            ++d->currentStep;
            Finish(Index(step));
            dtSec = left;
        }
    }
};

bool TweenHandle::IsActive() const { return Data(index_, generation_) != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* d = Data(index_, generation_)) d->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float delaySec) {
    if (auto* d = Data(index_, generation_)) d->delaySec = std::max(0.0f, delaySec);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* d = Data(index_, generation_)) d->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* d = Data(index_, generation_)) d->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle step) {
    TweenData* d = Data(index_, generation_);
    TweenData* s = Data(step.index_, step.generation_);
    if (!d || !s || !d->isSequence || step == *this) return *this;
    // From here the step runs on its sequence's clock; its own unscaled flag is no longer read.
    s->inSequence = true;
    d->steps.push_back(step);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    TweenData pause;
    pause.durationSec = std::max(0.0f, seconds);
    return Append(TweenEngine::Make(std::move(pause)));
}

// The step has zero duration, so it ends as soon as it is reached, runs the callback through
// Finish and passes its time on untouched.
TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
    TweenData call;
    call.onComplete = std::move(callback);
    return Append(TweenEngine::Make(std::move(call)));
}

void TweenHandle::Kill(bool complete) {
    if (!IsActive()) return;
    if (!complete) {
        Free(index_);
        return;
    }
    // The huge time step uses up any delay and duration, and for a sequence it runs the remaining
    // steps and their callbacks in order. One of those may kill this tween, hence the second
    // IsActive check.
    if (TweenEngine::Advance(index_, FOREVER_SEC) >= 0 && IsActive()) TweenEngine::Finish(index_);
}

namespace {

// Both functions usually hold a raw pointer to the rectangle, so the tween must not outlive the
// object.
TweenHandle Animate(RectTransform& rt, float durationSec, std::function<void()> begin,
                    std::function<void(float)> apply) {
    TweenLink::Ensure(rt.gameObject());
    TweenData d;
    d.target = &rt.gameObject();
    d.durationSec = std::max(0.0f, durationSec);
    d.begin = std::move(begin);
    d.apply = std::move(apply);
    return TweenEngine::Make(std::move(d));
}

// Start values live here, shared by the begin and apply steps of one tween.
struct FromTo {
    Vec2 from, to;
};

// The target is a function evaluated when the tween begins, so it can depend on the layout at that
// moment. An axis that is switched off is never written, which lets MoveX and MoveY run together
// on one rectangle.
TweenHandle AnimateAnchored(RectTransform& rt, float durationSec, std::function<Vec2(const RectTransform&)> target,
                            bool moveX, bool moveY) {
    auto span = std::make_shared<FromTo>();
    RectTransform* p = &rt;
    return Animate(
        rt, durationSec,
        [p, span, target] {
            span->from = p->anchoredPosition;
            span->to = target(*p);
        },
        [p, span, moveX, moveY](float e) {
            Vec2 v = Lerp(span->from, span->to, e);
            if (moveX) p->anchoredPosition.x = v.x;
            if (moveY) p->anchoredPosition.y = v.y;
        });
}

}  // namespace

TweenHandle Tween::Move(RectTransform& rt, Vec2 target, float durationSec) {
    return AnimateAnchored(rt, durationSec, [target](const RectTransform&) { return target; }, true, true);
}

TweenHandle Tween::MoveX(RectTransform& rt, float target, float durationSec) {
    return AnimateAnchored(rt, durationSec, [target](const RectTransform&) { return Vec2{target, 0}; }, true, false);
}

TweenHandle Tween::MoveY(RectTransform& rt, float target, float durationSec) {
    return AnimateAnchored(rt, durationSec, [target](const RectTransform&) { return Vec2{0, target}; }, false, true);
}

TweenHandle Tween::MoveLocalY(RectTransform& rt, float target, float durationSec) {
    auto toAnchored = [target](const RectTransform& r) {
        // Shifts the anchored position by the distance still to go: anchored y 50, local y 300 and
        // target 420 give 170.
        return Vec2{0, r.anchoredPosition.y + (target - r.localPosition().y)};
    };
    return AnimateAnchored(rt, durationSec, toAnchored, false, true);
}

TweenHandle Tween::MoveWorld(RectTransform& rt, Vec2 canvasTarget, float durationSec) {
    auto toAnchored = [canvasTarget](const RectTransform& r) {
        RectTransform* parent = r.ParentTransform();
        // Converted once at the start, so later movement of the parent is not followed.
        Vec2 inParent = parent ? parent->WorldToLocal(canvasTarget) : canvasTarget;
        return r.anchoredPosition + (inParent - r.localPosition());
    };
    return AnimateAnchored(rt, durationSec, toAnchored, true, true);
}

TweenHandle Tween::Scale(RectTransform& rt, Vec2 target, float durationSec) {
    auto span = std::make_shared<FromTo>();
    RectTransform* p = &rt;
    return Animate(
        rt, durationSec, [p, span, target] { *span = {p->localScale, target}; },
        [p, span](float e) { p->localScale = Lerp(span->from, span->to, e); });
}

TweenHandle Tween::Fade(CanvasGroup& group, float targetAlpha, float durationSec) {
    TweenLink::Ensure(group.gameObject());
    auto from = std::make_shared<float>(group.alpha);
    CanvasGroup* g = &group;
    TweenData d;
    d.target = &group.gameObject();
    d.durationSec = std::max(0.0f, durationSec);
    // Read again here because the alpha may have changed between creation and the end of a delay.
    d.begin = [g, from] { *from = g->alpha; };
    d.apply = [g, from, targetAlpha](float e) { g->alpha = Lerp(*from, targetAlpha, e); };
    return TweenEngine::Make(std::move(d));
}

TweenHandle Tween::Sequence() {
    TweenData d;
    d.isSequence = true;
    return TweenEngine::Make(std::move(d));
}

TweenHandle Tween::DelayedCall(float delaySec, std::function<void()> callback) {
    TweenData d;
    // The wait is stored as duration, so SetDelay on the returned handle adds to it.
    d.durationSec = std::max(0.0f, delaySec);
    d.onComplete = std::move(callback);
    return TweenEngine::Make(std::move(d));
}

bool Tween::IsTweening(const GameObject& target) {
    for (auto& s : Slots())
        if (s.alive && s.data.target == &target) return true;
    return false;
}

int Tween::Kill(const GameObject& target, bool complete) {
    int killed = 0;
    // Size and slots are read afresh on each pass because completion callbacks may add tweens.
    // Sequences have no target, so one that contains a killed step lives on and skips it.
    for (uint32_t i = 0; i < Slots().size(); ++i)
        if (Slots()[i].alive && Slots()[i].data.target == &target) {
            TweenEngine::Handle(i).Kill(complete);
            ++killed;
        }
    return killed;
}

void Tween::KillAll() {
    for (uint32_t i = 0; i < Slots().size(); ++i) Free(i);
}

// Sequences and their waiting steps are counted separately.
int Tween::ActiveCount() {
    int n = 0;
    for (auto& s : Slots()) n += s.alive ? 1 : 0;
    return n;
}

void Tween::Tick(float dtSec, float unscaledDtSec) {
    // Tweens made by callbacks during this tick start next frame: only the slots alive now run.
    std::vector<TweenHandle> running;
    for (uint32_t i = 0; i < Slots().size(); ++i)
        if (Slots()[i].alive && !Slots()[i].data.inSequence) running.push_back(TweenEngine::Handle(i));
    for (TweenHandle h : running) {
        // An earlier tween's callback in this same tick may have killed this one.
        TweenData* d = Data(TweenEngine::Index(h), TweenEngine::Generation(h));
        if (!d) continue;
        float dt = d->unscaled ? unscaledDtSec : dtSec;
        // At zero time a started tween rests, but a new one still goes through Advance, so without
        // a delay it takes its start values and can finish if its duration is zero.
        if (dt <= 0 && d->started) continue;
        if (TweenEngine::Advance(TweenEngine::Index(h), dt) >= 0 && h.IsActive()) TweenEngine::Finish(TweenEngine::Index(h));
    }
}

void Tween::ForgetTarget(const GameObject* target) {
    // Sequences, pauses and callbacks have a null target, so a null argument would match and free
    // them all.
    if (!target) return;
    for (uint32_t i = 0; i < Slots().size(); ++i)
        if (Slots()[i].alive && Slots()[i].data.target == target) Free(i);
}

}  // namespace rungle
