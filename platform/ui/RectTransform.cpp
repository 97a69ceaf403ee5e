#include "platform/ui/RectTransform.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/CanvasScaler.h"

namespace rungle {

void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 delta = value - offsetMin();
    sizeDelta = sizeDelta - delta;
    anchoredPosition = anchoredPosition + delta * (Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - offsetMax();
    sizeDelta = sizeDelta + delta;
    anchoredPosition = anchoredPosition + delta * pivot;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({inset, inset});
    SetOffsetMax({-inset, -inset});
}

RectTransform* RectTransform::ParentTransform() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

namespace {

/// An element and its ancestors that carry a layout rectangle, laid out once from the canvas
/// down, so a query costs one walk up the parents rather than one per level and per corner.
/// Each size and local position comes from the same arithmetic in the same order as a level-by-
/// level evaluation would use, so the results are the same floats (pixels must not move).
class LayoutChain {
public:
    explicit LayoutChain(const RectTransform& element) {
        for (const RectTransform* t = &element; t; t = t->ParentTransform()) ++count_;
        if (count_ > INLINE_LINKS) spill_.resize(count_);
        links_ = count_ > INLINE_LINKS ? spill_.data() : inline_.data();
        size_t i = 0;
        for (const RectTransform* t = &element; t; t = t->ParentTransform()) links_[i++].rt = t;
        const Vec2 canvas = CanvasScaler::Canvas();
        for (size_t k = count_; k-- > 0;) {
            Link& link = links_[k];
            const bool top = k + 1 == count_;
            const Rect parent = top ? Rect{0, 0, canvas.x, canvas.y} : links_[k + 1].OwnRect();
            const Vec2 parentSize{parent.width, parent.height};
            const RectTransform& rt = *link.rt;
            link.size = parentSize * (rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
            const Vec2 anchorRef = Lerp(rt.anchorMin, rt.anchorMax, 0) + (rt.anchorMax - rt.anchorMin) * rt.pivot;
            link.localPosition = Vec2{parent.x, parent.y} + parentSize * anchorRef + rt.anchoredPosition;
        }
    }
    LayoutChain(const LayoutChain&) = delete;
    LayoutChain& operator=(const LayoutChain&) = delete;

    Rect OwnRect() const { return links_[0].OwnRect(); }
    Vec2 LocalPosition() const { return links_[0].localPosition; }

    /// A point of the element's own frame on the canvas: each level's offset and scale applied
    /// from the element up.
    Vec2 ToCanvas(Vec2 local) const {
        for (size_t k = 0; k < count_; ++k) local = links_[k].localPosition + local * links_[k].rt->localScale;
        return local;
    }
    /// The reverse, from the canvas down; a zero scale gives 0 on that axis.
    Vec2 FromCanvas(Vec2 world) const {
        for (size_t k = count_; k-- > 0;) {
            const Vec2 rel = world - links_[k].localPosition;
            const Vec2 scale = links_[k].rt->localScale;
            world = {scale.x != 0 ? rel.x / scale.x : 0, scale.y != 0 ? rel.y / scale.y : 0};
        }
        return world;
    }

private:
    struct Link {
        const RectTransform* rt = nullptr;
        Vec2 size;
        Vec2 localPosition;  ///< the pivot in the parent's frame
        Rect OwnRect() const { return {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y}; }
    };
    /// Interface trees are a dozen levels deep; deeper ones spill to the heap.
    static constexpr size_t INLINE_LINKS = 32;
    std::array<Link, INLINE_LINKS> inline_;
    std::vector<Link> spill_;
    Link* links_ = nullptr;
    size_t count_ = 0;
};

}  // namespace

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = ParentTransform()) return p->rect();
    Vec2 canvas = CanvasScaler::Canvas();
    return {0, 0, canvas.x, canvas.y};
}

Rect RectTransform::rect() const { return LayoutChain(*this).OwnRect(); }

Vec2 RectTransform::localPosition() const { return LayoutChain(*this).LocalPosition(); }

Vec2 RectTransform::lossyScale() const {
    Vec2 scale = localScale;
    for (RectTransform* p = ParentTransform(); p; p = p->ParentTransform()) scale = scale * p->localScale;
    return scale;
}

Vec2 RectTransform::LocalToWorld(Vec2 local) const { return LayoutChain(*this).ToCanvas(local); }

Vec2 RectTransform::WorldToLocal(Vec2 world) const { return LayoutChain(*this).FromCanvas(world); }

Rect RectTransform::WorldRect() const {
    const LayoutChain chain(*this);
    Rect r = chain.OwnRect();
    Vec2 a = chain.ToCanvas({r.x, r.y});
    Vec2 b = chain.ToCanvas({r.xMax(), r.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::Describe(nlohmann::json& out) const {
    Rect w = WorldRect();
    out["rect"] = {w.x, w.y, w.width, w.height};
}

}  // namespace rungle
