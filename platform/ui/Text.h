#pragma once
// Text: a label — rich text ("<br>" line breaks, "<sprite=N>" pictures from the label's picture
// set) in a packaged font, with size, colour, alignment and wrapping inside its rectangle.
// Layout is redone only when the text, the style, the rectangle or the text scale change. Knows
// nothing of the game's texts.
//
// The text scale is an engine setting (the game sets it from the player's text size): a label
// that follows it grows up to fontSize × scale, but no larger than its rectangle holds (its lines,
// ascent to descent), and never below fontSize; the dump's "overflow" says whether the drawn
// letters leave the rectangle.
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
    /// Grows with the text scale; off for icons and letters already drawn large.
    bool followsTextScale = true;
    /// Grown past fontSize, the text also keeps this far inside its rectangle, at the left and
    /// right (x) and at the top and bottom (y): room for something drawn over the rectangle's
    /// edge (a close button, a count badge). The designed size ignores it.
    Vec2 grownInset{0, 0};

    /// Every following label's size is multiplied by this, within its rectangle; 1 draws the
    /// designed sizes. Values under 1 read as 1.
    static void SetTextScale(float scale);
    static float TextScale() { return textScale_; }

    void SetText(const std::string& text) override { text_ = text; }
    const std::string& text() const { return text_; }
    /// The picture set for "<sprite=N>", by picture name; unknown names log once and stay text.
    void SetSprites(const std::vector<std::string>& pictureNames);

    /// The em size the label is drawn at, in reference units of its rectangle's scale.
    float DrawnSize() const;
    /// True when the text at DrawnSize() leaves its rectangle (a line too wide, ink above or
    /// below it, or a word broken inside).
    bool Overflows() const;

    void Draw(DrawContext& context) const override;
    void Describe(nlohmann::json& out) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;  ///< at the designed size
        RectF box;
        float pixelsPerUnit = 0;
        float scale = 1;
        float drawnSize = 0;
        TextBlock block;
        bool valid = false;
    };
    /// The style at the designed size and the rectangle, in reference units; false when the
    /// label has no rectangle or no font.
    bool BaseStyle(TextStyle& style, RectF& box) const;
    /// The largest size from style.size up to style.size × the scale that fits the box.
    float FittedSize(const TextStyle& style, RectF box) const;

    static inline float textScale_ = 1.0f;
    std::string text_;
    std::vector<const Picture*> sprites_;
    mutable Cache cache_;
};

}  // namespace rungle
