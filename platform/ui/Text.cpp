#include "platform/ui/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiResources.h"

namespace rungle {
namespace {

// A grown label takes the designed size or a step of 2.5 % of it above: labels of one size in
// like rectangles come out alike, and a fit costs a handful of measures.
constexpr float kFitStep = 0.025f;
// Grown text keeps this much of its em size free at each side, and a little above and below: a
// caption filling its button edge to edge, a title running into the close button its rectangle
// reaches under, or two grown labels whose rectangles meet, read as cut off or crowded even when
// nothing leaves its rectangle.
constexpr float kGrownSideRoom = 0.25f;
constexpr float kGrownEndRoom = 0.1f;

// Everything of a style that decides the line breaks and the block's extent.
bool SameShape(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.hAlign == b.hAlign && a.vAlign == b.vAlign &&
           a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}

bool SameBox(const RectF& a, const RectF& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void Text::SetTextScale(float scale) { textScale_ = scale > 1.0f ? scale : 1.0f; }

void Text::SetSprites(const std::vector<std::string>& pictureNames) {
    sprites_.clear();
    for (auto& name : pictureNames) sprites_.push_back(UiResources::Get().FindPicture(name));
    // Draw does not compare sprites_ when it checks the cache, so a new picture set has to
    // invalidate the block here.
    cache_.valid = false;
}

bool Text::BaseStyle(TextStyle& style, RectF& box) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return false;
    style.font = UiResources::Get().FindFont(fontName);
    if (!style.font) return false;
    style.size = fontSize * rt->lossyScale().y;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    box = CanvasScaler::FromLayout(rt->WorldRect());
    return true;
}

float Text::FittedSize(const TextStyle& style, RectF box) const {
    const int steps = followsTextScale ? int(std::lround((textScale_ - 1.0f) / kFitStep)) : 0;
    auto size = [&style](int step) { return style.size * (1.0f + float(step) * kFitStep); };
    // Grown text wraps into no more lines than it was designed with: a one-line caption broken
    // in two reads as a different layout even when both lines fit.
    const int lines = steps > 0 && !text_.empty() ? TextLayout::LineCount(text_, style, box.w, sprites_) : 0;
    auto fits = [&](int step) {
        TextStyle grown = style;
        grown.size = size(step);
        const float scale = fontSize > 0 ? style.size / fontSize : 1.0f;  // the rectangle's scale (a popup opening)
        const Vec2 room{box.w - 2 * (kGrownSideRoom * grown.size + grownInset.x * scale),
                        box.h - 2 * (kGrownEndRoom * grown.size + grownInset.y * scale)};
        return TextLayout::Fits(text_, grown, room, sprites_, TextLayout::FitBy::Lines, lines);
    };
    if (steps <= 0 || text_.empty() || fits(steps)) return size(steps > 0 ? steps : 0);
    // The largest step that fits: `low` fits or is the designed size, `high` does not fit.
    int low = 0, high = steps;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return size(low);
}

float Text::DrawnSize() const {
    TextStyle style;
    RectF box;
    return BaseStyle(style, box) ? FittedSize(style, box) : fontSize;
}

bool Text::Overflows() const {
    TextStyle style;
    RectF box;
    if (text_.empty() || !BaseStyle(style, box)) return false;
    style.size = FittedSize(style, box);
    // The ink counts here: a label designed a little lower than its line (capitals) has room.
    return !TextLayout::Fits(text_, style, {box.w, box.h}, sprites_, TextLayout::FitBy::Ink);
}

void Text::Draw(DrawContext& context) const {
    TextStyle style;
    RectF box;
    if (text_.empty() || !BaseStyle(style, box)) return;
    style.color = context.Tint(color);
    if (style.color.a == 0) return;
    const float ppu = context.scaler.scale;
    const float scale = followsTextScale ? textScale_ : 1.0f;
    // The fit depends on the rectangle's size only: a label sliding or fading keeps its size.
    const bool sameFit = cache_.valid && cache_.text == text_ && SameShape(cache_.style, style) &&
                         cache_.box.w == box.w && cache_.box.h == box.h && cache_.scale == scale;
    if (!sameFit || !SameBox(cache_.box, box) || cache_.style.color != style.color || cache_.pixelsPerUnit != ppu) {
        const float size = sameFit ? cache_.drawnSize : FittedSize(style, box);
        TextStyle drawn = style;
        drawn.size = size;
        TextBlock block = TextLayout::Layout(text_, drawn, box, sprites_, ppu);
        cache_ = {text_, style, box, ppu, scale, size, std::move(block), true};
    }
    context.list.AddQuads(cache_.block.quads, context.scaler.Transform());
}

void Text::Describe(nlohmann::json& out) const {
    out["text"] = text_;
    out["color"] = ColorToHex(color);
    out["overflow"] = Overflows();
    // Rounded, so the dump reads 83.2 rather than the float's 83.19999.
    out["drawnSize"] = std::round(double(DrawnSize()) * 10) / 10;
}

}  // namespace rungle
