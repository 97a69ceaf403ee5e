#pragma once
// AnimationClip: a short animation as data — keyframes of an element's position (an offset from
// where it rests), scale and alpha over time, eased between keys, looping or ending in an event:
// the clip's name is reported to the animator's listeners, and a popup's "Close" clip can hide
// its object. Knows nothing of the animator that plays it.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Ease.h"

namespace rungle {

template <typename T>
struct Keyframe {
    float timeSec = 0;
    T value{};
    /// The curve from the previous key to this one.
    Ease ease = Ease::Linear;
};

struct AnimationClip {
    std::string name;
    float lengthSec = 0.3f;
    bool loop = false;
    /// Offsets from the rest anchored position, layout units. Empty: the position is left alone.
    std::vector<Keyframe<Vec2>> position;
    std::vector<Keyframe<Vec2>> scale;
    /// Needs a CanvasGroup on the object.
    std::vector<Keyframe<float>> alpha;
    /// Hides the object when the clip ends (a popup's "Close").
    bool deactivateAtEnd = false;

    /// A clip with no tracks yet.
    static AnimationClip Make(std::string name, float lengthSec) {
        AnimationClip clip;
        clip.name = std::move(name);
        clip.lengthSec = lengthSec;
        return clip;
    }

    /// The value of a track at a time; the first key before it, the last one after it.
    template <typename T>
    static T Sample(const std::vector<Keyframe<T>>& keys, float timeSec) {
        if (keys.empty()) return T{};
        if (timeSec <= keys.front().timeSec) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (timeSec > keys[i].timeSec) continue;
            float span = keys[i].timeSec - keys[i - 1].timeSec;
            float t = span > 0 ? (timeSec - keys[i - 1].timeSec) / span : 1;
            float e = Evaluate(keys[i].ease, t);
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * e;
        }
        return keys.back().value;
    }
};

}  // namespace rungle
