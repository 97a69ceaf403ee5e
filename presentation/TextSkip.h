#pragma once
// TextSkip: a self-updating label showing the number of skips held, following
// PrefInfo.onSkipChanged. With isAutoUpdateText it listens only while shown; with isUsingAnim it
// plays the "in" trigger on each change. Knows nothing of the screen.
#include "data/PrefInfo.h"
#include "presentation/CountLabel.h"

namespace rungle {

class TextSkip : public BoosterCountLabel<TextSkip> {
public:
    static int Count() { return PrefInfo::GetSkip(); }
    static auto& Changed() { return PrefInfo::onSkipChanged; }
};

}  // namespace rungle
