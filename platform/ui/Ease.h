#pragma once
// Ease: easing curves on normalised time — t in [0, 1] in, progress out (0 at t = 0, 1 at
// t = 1; the back curve overshoots past 1 on the way). Knows nothing of what is eased.
#include <algorithm>

namespace rungle {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

/// Progress at normalised time t; t outside [0, 1] is clamped.
inline float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            // Overshoots by about 10% near t = 0.6, then settles on 1.
            constexpr float s = 1.70158f;
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
    }
    return t;
}

}  // namespace rungle
