#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiResources.h"

namespace rungle {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.hAlign == b.hAlign &&
           a.vAlign == b.vAlign && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}

bool SameBox(const RectF& a, const RectF& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void Text::SetSprites(const std::vector<std::string>& pictureNames) {
    sprites_.clear();
    for (auto& name : pictureNames) sprites_.push_back(UiResources::Get().FindPicture(name));
    cache_.valid = false;
}

void Text::Draw(DrawContext& context) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || text_.empty()) return;
    TextStyle style;
    style.font = UiResources::Get().FindFont(fontName);
    if (!style.font) return;
    style.size = fontSize * rt->lossyScale().y;
    style.color = context.Tint(color);
    if (style.color.a == 0) return;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    RectF box = CanvasScaler::FromLayout(rt->WorldRect());
    float ppu = context.scaler.scale;
    if (!cache_.valid || cache_.text != text_ || !SameStyle(cache_.style, style) || !SameBox(cache_.box, box) ||
        cache_.pixelsPerUnit != ppu) {
        cache_.block = TextLayout::Layout(text_, style, box, sprites_, ppu);
        cache_ = {text_, style, box, ppu, std::move(cache_.block), true};
    }
    context.list.AddQuads(cache_.block.quads, context.scaler.Transform());
}

void Text::Describe(nlohmann::json& out) const {
    out["text"] = text_;
    out["color"] = ColorToHex(color);
}

}  // namespace rungle
