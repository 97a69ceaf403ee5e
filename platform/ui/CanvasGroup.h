#pragma once
// CanvasGroup: an alpha multiplier for an object and everything under it, applied by the UI
// renderer — what an animator fades. It can also stop its subtree from taking pointer input.
// Knows nothing of drawing.
#include "platform/Component.h"

namespace rungle {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    /// 0 hides the subtree, 1 leaves it as it is.
    float alpha = 1.0f;
    /// False: nothing in the subtree takes pointer input.
    bool blocksRaycasts = true;
};

}  // namespace rungle
