#pragma once
// PresentationScene: the presentation layer on one page — the coin counter, the hint and skip
// buttons in their own and advertisement looks, an ads button available and unavailable, a coin
// burst in flight and a plus-count label — styled by the themed components, so the stored theme
// and dark mode decide the look. For eyes and screenshots (tests/e2e/presentation.rgs).
#include "platform/Scene.h"

namespace rungle {

void BuildPresentationScene(Scene& scene);

}  // namespace rungle
