#pragma once
// CountLabel: what the self-updating count labels (TextGem, TextHint, TextSkip) share — the label
// and animator they write to, the "in" bounce on a change, listening only while shown when
// isAutoUpdateText is set. BoosterCountLabel adds the booster counts' own listener. Knows nothing
// of what is counted.
#include <string>

#include "platform/Component.h"
#include "platform/Signal.h"

namespace rungle {

class Animator;
class GameObject;
class Text;

struct CountLabelLook {
    Text* tmp = nullptr;           ///< the label; the object's own when unset
    Animator* animator = nullptr;  ///< the object's own when unset
    bool isAutoUpdateText = false;
    bool isUsingAnim = false;

protected:
    /// Writes the text, with the "in" bounce when isUsingAnim.
    void ShowCount(GameObject& owner, const std::string& text);
    /// Writes the text without a bounce (the first show when the label appears).
    void SetQuietly(GameObject& owner, const std::string& text);
    void RemapLook(const CloneMap& map);
};

/// A label following one booster count. `Derived` gives `static int Count()` and
/// `static auto& Changed()` (the signal to follow).
template <typename Derived>
class BoosterCountLabel : public ComponentOf<Derived>, public CountLabelLook {
public:
    /// Label = the count held now.
    void UpdateText() { ShowCount(this->gameObject(), std::to_string(Derived::Count())); }
    void RemapReferences(const CloneMap& map) override { RemapLook(map); }

protected:
    void OnEnable() override {
        if (!isAutoUpdateText) return;
        listener_ = Derived::Changed().Add([this] { UpdateText(); });
        SetQuietly(this->gameObject(), std::to_string(Derived::Count()));
    }
    void OnDisable() override {
        if (!isAutoUpdateText) return;
        listener_.Reset();
    }

private:
    Connection listener_;
};

}  // namespace rungle
