#pragma once
// Animator: plays an element's animation clips as named states — directly (`Play("Close")`), on
// named triggers (`SetTrigger("in")`) and on boolean parameters (`SetBool("on", true)`) through
// transitions. A finished clip goes on to its state's `next` state, or holds its last frame.
// Runs on game time unless `unscaledTime`. Knows nothing of what the clips mean.
//
//   auto& anim = popup.AddComponent<Animator>();
//   anim.AddState({"Open", openClip});
//   anim.AddState({"Close", closeClip});          // closeClip.deactivateAtEnd = true
//   anim.AddTrigger("Close", "Close");            // from any state
//   anim.SetTrigger("Close");
#include <map>
#include <string>
#include <vector>

#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "platform/ui/AnimationClip.h"

namespace rungle {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    /// The state that follows when a non-looping clip ends; empty: hold the last frame.
    std::string next;
};

struct AnimatorTransition {
    std::string from;  ///< empty: from any state
    std::string to;
    std::string trigger;        ///< set: taken when this trigger is set
    std::string boolName;       ///< set: taken while the parameter has `boolValue`
    bool boolValue = true;
};

class Animator : public ComponentOf<Animator> {
public:
    /// The state played when the object is shown; empty: the first state added.
    std::string defaultState;
    bool unscaledTime = false;
    /// The name of each clip that reaches its end (not for looping clips).
    CallbackList<const std::string&> onClipEnd;

    void AddState(AnimatorState state);
    /// A transition to `to` when `trigger` is set, from any state or from `from`.
    void AddTrigger(const std::string& trigger, const std::string& to, const std::string& from = "");
    /// A transition to `to` while the parameter equals `value`.
    void AddBoolTransition(const std::string& name, bool value, const std::string& to, const std::string& from = "");

    /// Starts a state from its beginning; unknown names log and change nothing.
    void Play(const std::string& state);
    /// Taken in this frame's update by the first transition that names it; kept until then.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    const std::string& currentState() const { return current_; }
    bool HasState(const std::string& name) const { return FindState(name) != nullptr; }
    /// True while the current clip has not yet reached its end (always for a looping one).
    bool isPlaying() const;
    /// Seconds into the current clip.
    float stateTimeSec() const { return timeSec_; }

    /// Advances the clip by dtSec and applies it; Update calls this.
    void Advance(float dtSec);
    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* FindState(const std::string& name) const;
    void TakeTransitions();
    void Apply(const AnimationClip& clip, float timeSec);
    void EndClip(const AnimatorState& state);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, bool> bools_;
    std::vector<std::string> triggers_;
    std::string current_;
    float timeSec_ = 0;
    bool ended_ = false;
    bool hasRest_ = false;
    Vec2 restPosition_;
};

}  // namespace rungle
