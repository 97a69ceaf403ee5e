#pragma once
// AnimSupport: lets an animation or a control hide the object it sits on. Knows nothing else.
#include "platform/Component.h"

namespace rungle {

class AnimSupport : public ComponentOf<AnimSupport> {
public:
    void Deactive();
};

}  // namespace rungle
