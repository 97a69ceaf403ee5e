#pragma once
// ThemeTint: gives the image or label on its object one colour in the light look and another in
// the dark look, and follows every theme change while shown. Knows nothing of what it colours.
#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class ThemeTint : public ComponentOf<ThemeTint> {
public:
    Color light{1, 1, 1, 1};
    Color dark{0, 0, 0, 1};

    ThemeTint() = default;
    ThemeTint(Color lightColor, Color darkColor) : light(lightColor), dark(darkColor) {}
    ThemeTint(const ThemeTint& o) : ComponentOf(o), light(o.light), dark(o.dark) {}

    void Apply(bool darkMode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CallbackId listener_ = 0;
};

}  // namespace rungle
