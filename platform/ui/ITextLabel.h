#pragma once
// ITextLabel: the one thing game code needs of a text label — to set its text. Lets game classes
// hold labels before the label element exists and lets tests hand in a plain recorder. Knows
// nothing of fonts, layout or rendering.
#include <string>

namespace rungle {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    /// Replaces the whole text; rich-text tags ("<br>", "<sprite=0>") are the label's business.
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace rungle
