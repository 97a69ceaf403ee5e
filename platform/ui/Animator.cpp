/*
 * Plays one named state's clip at a time on its object and moves between states by triggers, bools
 * or a state's `next`. Each Update goes through Advance, which takes at most one transition, moves
 * the clock, poses the object through Apply and, when the clip runs out, hands over to EndClip.
 * Play is the one way into a state and resets the clock.
 */
#include "platform/ui/Animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiActivity.h"

namespace rungle {

void Animator::AddState(AnimatorState state) {
    if (defaultState.empty()) defaultState = state.name;
    states_.push_back(std::move(state));
}

void Animator::AddTrigger(const std::string& trigger, const std::string& to, const std::string& from) {
    // An empty `from` matches whatever state is current. Transitions are tried in the order they
    // were added.
    transitions_.push_back({from, to, trigger, "", true});
}

void Animator::AddBoolTransition(const std::string& name, bool value, const std::string& to, const std::string& from) {
    transitions_.push_back({from, to, "", name, value});
}

const AnimatorState* Animator::FindState(const std::string& name) const {
    // The result points into states_, so a later AddState may invalidate it.
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Play(const std::string& state) {
    const AnimatorState* s = FindState(state);
    if (!s) {
        Log::Error(Format("ui: animator on '%s' has no state '%s'", gameObject().Path().c_str(), state.c_str()));
        return;
    }
    auto* rt = gameObject().GetComponent<RectTransform>();
    // The rest position is taken once, at the first Play. Reading it again in mid-clip would take
    // an offset position for the rest, and the object would drift with each replay.
    if (rt && !hasRest_) {
        restPosition_ = rt->anchoredPosition;
        hasRest_ = true;
    }
    current_ = state;
    timeSec_ = 0;
    ended_ = false;
    // Shows the first pose at once, without waiting for the next Advance.
    Apply(s->clip, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger is pending or not, never counted: setting it twice before an update fires one
    // transition. It waits until a transition uses it, ResetTrigger removes it or OnEnable clears
    // it.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end()) triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(triggers_, trigger); }

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::isPlaying() const {
    const AnimatorState* s = FindState(current_);
    return s && (s->clip.loop || !ended_);
}

void Animator::OnEnable() {
    // Bools survive; only pending triggers are forgotten.
    triggers_.clear();
    if (!defaultState.empty() && FindState(defaultState)) Play(defaultState);
}

void Animator::Update() {
    // States added after the object came alive: start the default one now.
    if (current_.empty() && !defaultState.empty() && FindState(defaultState)) Play(defaultState);
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::TakeTransitions() {
    for (auto& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        if (!t.trigger.empty()) {
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it == triggers_.end()) continue;
            triggers_.erase(it);
            Play(t.to);
            return;
        }
        // Without the test against t.to, a bool that stays set would restart its own state on
        // every update. A trigger has no such test and does replay the current state.
        if (!t.boolName.empty() && GetBool(t.boolName) == t.boolValue && current_ != t.to) {
            Play(t.to);
            return;
        }
    }
}

void Animator::Advance(float dtSec) {
    TakeTransitions();
    const AnimatorState* s = FindState(current_);
    // An ended clip keeps its last pose and no longer marks the UI busy.
    if (!s || ended_) return;
    UiActivity::MarkBusy();
    timeSec_ += std::max(0.0f, dtSec);
    const AnimationClip& clip = s->clip;
    // The length test keeps the loop below from running for ever on a zero length. With a length
    // of 0.5, a time of 1.2 wraps to 0.2.
    if (clip.loop && clip.lengthSec > 0) {
        while (timeSec_ >= clip.lengthSec) timeSec_ -= clip.lengthSec;
        Apply(clip, timeSec_);
        return;
    }
    if (timeSec_ < clip.lengthSec) {
        Apply(clip, timeSec_);
        return;
    }
    // Sampled at the exact end, so a long frame still lands on the final pose: 0.25 + 0.1 in a 0.3
    // clip is posed at 0.3. The excess is not carried into the next state.
    Apply(clip, clip.lengthSec);
    EndClip(*s);
}

void Animator::EndClip(const AnimatorState& state) {
    ended_ = true;
    // Copies: a listener may add states or replay, and the object may be hidden below.
    std::string clipName = state.clip.name.empty() ? state.name : state.clip.name;
    std::string next = state.next;
    bool deactivate = state.clip.deactivateAtEnd;
    // Runs before the hide and before `next`, so a state with a `next` replaces what a listener
    // has just played.
    onClipEnd.Invoke(clipName);
    if (deactivate) {
        gameObject().SetActive(false);
        return;
    }
    if (!next.empty()) Play(next);
}

void Animator::Apply(const AnimationClip& clip, float timeSec) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    // Position is an offset from rest, scale an absolute value: rest (10, 20) with offset (0, -5)
    // gives (10, 15). An empty track leaves its property alone.
    if (rt && !clip.position.empty()) rt->anchoredPosition = restPosition_ + AnimationClip::Sample(clip.position, timeSec);
    if (rt && !clip.scale.empty()) rt->localScale = AnimationClip::Sample(clip.scale, timeSec);
    if (clip.alpha.empty()) return;
    if (auto* group = gameObject().GetComponent<CanvasGroup>())
        group->alpha = AnimationClip::Sample(clip.alpha, timeSec);
}

void Animator::Describe(nlohmann::json& out) const {
    out["state"] = current_;
    out["playing"] = isPlaying();
}

}  // namespace rungle
