/*
 * Walks the live scenes depth-first and records their graphics into a DrawList. The context passed
 * down the walk carries the list, the scaler and the alpha gathered so far. Rebuild alternates
 * between two lists, so the new frame can be compared with the previous one.
 */
#include "platform/ui/UiRenderer.h"

#include <cmath>
#include <cstring>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugUI.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiActivity.h"

namespace rungle {
namespace {

// Rounds outward so partly covered edge pixels stay inside the clip: 10.4..20.2 becomes 10..21,
// width 11.
RectI ToPixels(const RectF& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.Right())), y1 = int(std::ceil(r.Bottom()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Compares raw memory, so T must be plain data. The empty check keeps memcmp away from a possibly
// null data().
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameCommands(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].textureId != b[i].textureId || !(a[i].clipPx == b[i].clipPx) || a[i].indexCount != b[i].indexCount)
            return false;
    return true;
}

}  // namespace

void UiRenderer::BuildObject(const GameObject& object, DrawContext& context) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    float outerAlpha = context.alpha;
    if (auto* group = object.GetComponent<CanvasGroup>()) context.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    // At alpha 0 the whole subtree is skipped, as no descendant could raise the product again.
    if (context.alpha > 0) {
        for (auto& c : object.components())
            if (auto* g = ComponentCast<const Graphic>(c.get())) g->Draw(context);
        auto* scroll = object.GetComponent<ScrollView>();
        auto* rt = object.GetComponent<RectTransform>();
        bool clipped = scroll && scroll->clip && rt;
        // Pushed after the object's own graphics, so this clip affects only its children.
        if (clipped) context.list.PushClip(ToPixels(context.ToWindow(rt->WorldRect())));
        for (auto& child : object.children()) BuildObject(*child, context);
        if (clipped) context.list.PopClip();
    }
    // Siblings must not inherit this group's alpha; nested groups of 0.5 give 0.25 inside only.
    context.alpha = outerAlpha;
}

void UiRenderer::Build(DrawList& list, int widthPx, int heightPx) {
    list.Clear();
    DrawContext context{list, CanvasScaler::Fit(widthPx, heightPx)};
    // With no usable scale the list stays empty.
    if (context.scaler.scale <= 0) return;
    list.PushClip(context.scaler.ViewportPx());
    if (Engine* engine = Engine::CurrentOrNull())
        for (Scene* scene : engine->LiveScenes())
            for (auto& top : scene->root().children()) BuildObject(*top, context);
    FocusRing::Draw(context);
    list.PopClip();
    // Drawn after the pop, so the viewport clip does not bind it.
    DebugUI::Draw(context);
}

bool UiRenderer::Rebuild(int widthPx, int heightPx) {
    // A reference kept from list() now names the previous frame's list, which the next Rebuild
    // overwrites.
    current_ ^= 1;
    Build(lists_[current_], widthPx, heightPx);
    const DrawList& a = lists_[current_];
    const DrawList& b = lists_[current_ ^ 1];
    changed_ = !SameBytes(a.Vertices(), b.Vertices()) || !SameBytes(a.Indices(), b.Indices()) ||
               !SameCommands(a.Commands(), b.Commands());
    return changed_;
}

bool UiRenderer::needsRedraw() const { return changed_ || UiActivity::Busy(); }

}  // namespace rungle
