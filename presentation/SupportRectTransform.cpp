#include "presentation/SupportRectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rungle {
namespace {
bool Applies(bool flag, int index, size_t count) { return flag && index >= 0 && size_t(index) < count; }
}  // namespace

RectTransform* SupportRectTransform::Target() {
    if (!rectTransform) rectTransform = gameObject().GetComponent<RectTransform>();
    return rectTransform;
}

void SupportRectTransform::CheckPosition(int index) {
    if (Applies(isChangePosition, index, positions.size()) && Target()) Target()->anchoredPosition = positions[size_t(index)];
}

void SupportRectTransform::CheckScale(int index) {
    // Layout is flat, so the depth scale of 0 that a scene may carry has no effect here.
    if (Applies(isChangeScale, index, scales.size()) && Target()) Target()->localScale = scales[size_t(index)];
}

void SupportRectTransform::CheckSize(int index) {
    if (Applies(isChangeSize, index, sizes.size()) && Target()) Target()->sizeDelta = sizes[size_t(index)];
}

void SupportRectTransform::RemapReferences(const CloneMap& map) {
    (void)map;
    // A copy must adapt its own rectangle, not the original's: look it up again at first use.
    rectTransform = nullptr;
}

}  // namespace rungle
