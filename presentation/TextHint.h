#pragma once
// TextHint: a self-updating label showing the number of hints held, following
// PrefInfo.onHintChanged. With isAutoUpdateText it listens only while shown; with isUsingAnim it
// plays the "in" trigger on each change. Knows nothing of the screen.
#include "data/PrefInfo.h"
#include "presentation/CountLabel.h"

namespace rungle {

class TextHint : public BoosterCountLabel<TextHint> {
public:
    static int Count() { return PrefInfo::GetHint(); }
    static auto& Changed() { return PrefInfo::onHintChanged; }
};

}  // namespace rungle
