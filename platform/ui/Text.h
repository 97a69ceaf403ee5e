#pragma once
// Text: a label — rich text ("<br>" line breaks, "<sprite=N>" pictures from the label's picture
// set) in a packaged font, with size, colour, alignment and wrapping inside its rectangle.
// Layout is redone only when the text, the style or the rectangle change. Knows nothing of the
// game's texts.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ITextLabel.h"

namespace rungle {

class Text : public ComponentOf<Text>, public ITextLabel, public Graphic {
public:
    /// A packaged font by name, UiResources::BOLD by default.
    std::string fontName = "Quicksand-Bold";
    /// Em size in reference units; 64 is a body label, 96 a title.
    float fontSize = 64.0f;
    Color color = Color::Hex(0x2B2D42);
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;

    void SetText(const std::string& text) override { text_ = text; }
    const std::string& text() const { return text_; }
    /// The picture set for "<sprite=N>", by picture name; unknown names log once and stay text.
    void SetSprites(const std::vector<std::string>& pictureNames);

    void Draw(DrawContext& context) const override;
    void Describe(nlohmann::json& out) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        RectF box;
        float pixelsPerUnit = 0;
        TextBlock block;
        bool valid = false;
    };
    std::string text_;
    std::vector<const Picture*> sprites_;
    mutable Cache cache_;
};

}  // namespace rungle
