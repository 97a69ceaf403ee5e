#pragma once
// SurviveSceneChange: moves its top-level object into the persistent scene when it wakes, for
// objects of the loading scene that the whole run needs (the word list). Knows nothing of them.
#include "platform/Component.h"

namespace rungle {

class SurviveSceneChange : public ComponentOf<SurviveSceneChange> {
protected:
    void Awake() override;
};

}  // namespace rungle
