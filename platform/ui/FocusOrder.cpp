#include "platform/ui/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace rungle {
namespace {

const PointerTarget* FocusTarget(const Component& c) {
    return ComponentCast<const PointerTarget>(const_cast<Component*>(&c));
}

/// The clipping scroll view the element lies outside the viewport of, when a tap on the viewport
/// would reach the view (nothing covers it); null otherwise.
ScrollView* ScrolledOutOf(const Component& target) {
    GameObject* parent = target.gameObject().parent();
    ScrollView* scroll = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    auto* viewport = scroll ? scroll->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!viewport || !scroll->clip || !scroll->isActiveAndEnabled()) return nullptr;
    const Rect v = viewport->WorldRect();
    if (v.Contains(FocusOrder::RectOf(target).center())) return nullptr;  // in view, and covered
    Component* there = EventSystem::HandlerAt(v.center());
    for (GameObject* o = there ? &there->gameObject() : nullptr; o; o = o->parent())
        if (o == &scroll->gameObject()) return scroll;
    return nullptr;
}

/// The rectangle moved into the viewport by the least, as scrolling would bring it.
Rect IntoView(Rect r, const ScrollView& scroll) {
    const Rect v = scroll.gameObject().GetComponent<RectTransform>()->WorldRect();
    if (scroll.vertical) r.y = std::clamp(r.y, v.y, std::max(v.y, v.yMax() - r.height));
    if (scroll.horizontal) r.x = std::clamp(r.x, v.x, std::max(v.x, v.xMax() - r.width));
    return r;
}

void CollectFocusable(const GameObject& object, std::vector<FocusItem>& out) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    for (auto& c : object.components()) {
        const PointerTarget* t = FocusTarget(*c);
        if (!t || !t->TakesFocus() || !c->isActiveAndEnabled()) continue;
        if (FocusOrder::Reaches(*c)) out.push_back({c.get(), FocusOrder::RectOf(*c)});
        else if (ScrollView* scroll = ScrolledOutOf(*c)) out.push_back({c.get(), IntoView(FocusOrder::RectOf(*c), *scroll), scroll});
    }
    for (auto& child : object.children()) CollectFocusable(*child, out);
}

/// How far `to` lies from `from` going that way, or infinity when it is not that way at all. The
/// distance along the move counts once, the sideways offset three times, so a move keeps to its
/// row or column before it jumps across.
float MoveDistance(const Rect& from, const Rect& to, FocusMove move) {
    const Vec2 a = from.center(), b = to.center();
    float along = 0, across = 0;
    switch (move) {
        case FocusMove::Up: along = b.y - a.y, across = b.x - a.x; break;
        case FocusMove::Down: along = a.y - b.y, across = b.x - a.x; break;
        case FocusMove::Right: along = b.x - a.x, across = b.y - a.y; break;
        case FocusMove::Left: along = a.x - b.x, across = b.y - a.y; break;
        default: return std::numeric_limits<float>::infinity();
    }
    if (along < 1) return std::numeric_limits<float>::infinity();  // beside or behind
    return along + 3 * std::fabs(across);
}

}  // namespace

std::vector<FocusItem> FocusOrder::Collect() {
    std::vector<FocusItem> items;
    if (Engine* engine = Engine::CurrentOrNull())
        for (Scene* scene : engine->LiveScenes())
            for (auto& top : scene->root().children()) CollectFocusable(*top, items);
    SortReadingOrder(items);
    return items;
}

bool FocusOrder::Reaches(const Component& target) {
    const PointerTarget* t = FocusTarget(target);
    return t && target.isActiveAndEnabled() && EventSystem::HandlerAt(t->CenterPoint()) == &target;
}

Rect FocusOrder::RectOf(const Component& target) {
    auto* rt = target.gameObject().GetComponent<RectTransform>();
    return rt ? rt->WorldRect() : Rect{};
}

void FocusOrder::SortReadingOrder(std::vector<FocusItem>& items) {
    // Top to bottom by centre first (y up), then cut into rows and sort each row by x.
    std::stable_sort(items.begin(), items.end(),
                     [](const FocusItem& a, const FocusItem& b) { return a.rect.center().y > b.rect.center().y; });
    for (size_t start = 0; start < items.size();) {
        const Rect& head = items[start].rect;
        size_t end = start + 1;
        while (end < items.size() && items[end].rect.center().y >= head.y) ++end;
        std::stable_sort(items.begin() + long(start), items.begin() + long(end),
                         [](const FocusItem& a, const FocusItem& b) { return a.rect.center().x < b.rect.center().x; });
        start = end;
    }
}

int FocusOrder::Step(const std::vector<FocusItem>& items, int from, FocusMove move) {
    const int n = int(items.size());
    if (n == 0) return -1;
    if (from < 0 || from >= n) return move == FocusMove::Previous ? n - 1 : 0;
    if (move == FocusMove::Next) return (from + 1) % n;
    if (move == FocusMove::Previous) return (from + n - 1) % n;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < n; ++i) {
        if (i == from) continue;
        float d = MoveDistance(items[from].rect, items[i].rect, move);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

}  // namespace rungle
