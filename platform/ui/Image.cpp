/*
 * Draws a tinted picture, with an optional outline, in the element's layout rectangle and answers
 * hit tests for it. The setters resolve names to picture pointers once, so Draw does no lookups,
 * and the names are kept for Describe. Draw settles the tint first, then the box, then the fill,
 * and returns early when nothing would show.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiResources.h"

namespace rungle {

std::string ColorToHex(Color color) {
    Rgba8 c = Rgba8::FromColor(color);
    // Holds '#', eight hex digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

void Image::SetPicture(const std::string& name) {
    pictureName_ = name;
    picture_ = UiResources::Get().FindPicture(name);
}

// Only the pointer is kept, so the picture must outlive its use here.
void Image::SetPicture(const Picture* picture) {
    picture_ = picture;
    pictureName_ = picture ? picture->name : "";
}

void Image::SetOutline(const std::string& ring, Color ringColor) {
    // Stored before the early return, so the same ring in a new colour is recoloured without a
    // second lookup.
    outlineColor_ = ringColor;
    if (ring == outlineName_) return;
    outlineName_ = ring;
    outline_ = ring.empty() ? nullptr : UiResources::Get().FindPicture(ring);
}

bool Image::HitTest(Vec2 canvasPoint) const { return raycastTarget && UiHit::Test(gameObject(), canvasPoint); }

Vec2 Image::CenterPoint() const { return UiHit::Center(gameObject()); }

void Image::Draw(DrawContext& context) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!picture_ || !rt) return;
    Rgba8 tint = context.Tint(color * stateTint);
    if (tint.a == 0) return;
    RectF box = context.ToWindow(rt->WorldRect());
    float borders = borderScale * context.scaler.scale;
    if (fillMethod == FillMethod::Horizontal) {
        float fill = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fill <= 0) return;
        // The left edge stays put: at 0.25 a box 200 pixels wide becomes 50.
        box.w *= fill;
        // A sliced picture keeps its rounded ends; a plain one is cut like a stencil.
        if (!picture_->borderPx.IsSet()) {
            // The texture share shrinks with the box, so the visible part keeps its scale instead
            // of being squeezed.
            RectF uv = picture_->uv;
            uv.w *= fill;
            context.list.AddQuad(box, uv, picture_->textureId, tint);
            return;
        }
    }
    context.list.AddPicture(box, *picture_, tint, borders);
    if (outline_) {
        // The border keeps its own colour: a faded fill (a button not yet usable) keeps its edge.
        Rgba8 ring = context.Tint(outlineColor_ * stateTint);
        if (ring.a > 0) context.list.AddPicture(box, *outline_, ring, borders);
    }
}

void Image::Describe(nlohmann::json& out) const {
    out["picture"] = pictureName_;
    out["color"] = ColorToHex(color);
    out["drawn"] = picture_ != nullptr && isActiveAndEnabled();
    if (!outlineName_.empty()) {
        out["outline"] = outlineName_;
        out["outlineColor"] = ColorToHex(outlineColor_);
    }
    // Rounded, so the dump reads 0.6 rather than the float's 0.6000000238.
    if (fillMethod == FillMethod::Horizontal) out["fillAmount"] = std::round(double(fillAmount) * 1000) / 1000;
}

}  // namespace rungle
