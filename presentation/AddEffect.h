#pragma once
// AddEffect: the floating plus-count label ("+3" with a hint or skip icon) that confirms a
// purchase. Unlike a plain effect it never becomes ready again once played, so the manager makes
// a new copy for each request after the ready ones are used. Knows nothing of purchases.
#include "presentation/BaseEffect.h"

namespace rungle {

class Text;

class AddEffect : public BaseEffect {
public:
    static constexpr const char* PREFIX = "+";
    static constexpr const char* HINT_ICON = "<sprite=0>";
    static constexpr const char* SKIP_ICON = "<sprite=1>";

    Text* textHint = nullptr;  ///< the label; its picture set holds the hint (0) and skip (1) icons

    /// Shows the object, then plays as a plain effect.
    void Play() override;
    /// Moves to `position` and plays (no Stop first).
    void Play(Vec2 position) override;
    /// Text "+val", then Play(pos).
    void Play(int val, Vec2 pos) override;
    /// type 0: "+val<sprite=0>"; 1: "+val<sprite=1>"; other types keep the text. Then Play(pos).
    void Play(int val, int type, Vec2 pos);
    /// Nothing: an add effect runs out on its own.
    void Stop() override {}

    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<AddEffect>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    void SetText(const std::string& text);
};

}  // namespace rungle
