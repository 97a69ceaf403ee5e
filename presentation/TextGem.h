#pragma once
// TextGem: a self-updating label showing the coin count, following the coin counter's text
// (LabelCoin.onCoinTextChanged), not the wallet. With isAutoUpdateText it listens only while
// shown; with isUsingAnim it plays the "in" trigger on each change. Knows nothing of the screen.
#include <string>

#include "presentation/CountLabel.h"

namespace rungle {

class TextGem : public ComponentOf<TextGem>, public CountLabelLook {
public:
    /// Label = content (the coin counter's text).
    void UpdateText(const std::string& content) { ShowCount(gameObject(), content); }
    void RemapReferences(const CloneMap& map) override { RemapLook(map); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection listener_;
};

}  // namespace rungle
