/*
 * Measures how readable text is by counting the colours of a rendered frame. Labels walks the
 * object trees first, gathering each label's pixel box and the images that may hide it, both
 * stamped with one running draw order. Covered labels are dropped only after every root is walked,
 * because whatever hides a label comes later in that order. Sample then tallies the colours in
 * each box that is left. Boxes come from the objects and colours from the bitmap, so the frame
 * must show the scene in the state being walked.
 */
#include "platform/backends/headless/ContrastCheck.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/render/CanvasScaler.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace rungle {
namespace {

/// A colour drawn fewer times than this in a label's box is an edge pixel of something else, not
/// the ink: glyphs of the smallest labels still cover dozens of pixels at full ink.
constexpr int kFewestInkPixels = 4;

// Alpha is dropped, so pixels that differ only in alpha count as one colour: {255, 128, 0} gives
// 0xFF8000.
uint32_t RgbKey(Rgba8 c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
Rgba8 RgbOfKey(uint32_t k) { return {uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k), 255}; }

// Rounds the edges outward, not the size: x 10.4 with width 5.2 ends at 15.6, so the box runs from
// 10 to 16.
RectI PixelBox(const RectF& r) {
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    return {x0, y0, int(std::ceil(r.Right())) - x0, int(std::ceil(r.Bottom())) - y0};
}

/// The box a little inside its edges, where a tile's border or a neighbour's edge does not reach.
RectI InsideEdges(RectI r) {
    // A 100 by 12 box loses 10 on the left and right and 2 at top and bottom, leaving 80 by 8.
    const int dx = std::max(2, r.w / 10), dy = std::max(2, r.h / 10);
    return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

// One instance serves all roots, so the order keeps rising and an image under a later root can
// hide a label of an earlier one. Labels keep plain pointers to objects and texts, which must
// outlive the walk.
struct LabelWalk {
    const Bitmap& frame;
    CanvasScaler scaler;
    struct Label {
        const GameObject* object;
        const Text* text;
        RectI region;
        int order;
    };
    std::vector<Label> labels;
    /// Images that take the pointer, in drawing order: one drawn later over the whole of a label
    /// (a popup's cover or card) hides it from the reader, and from this check.
    std::vector<std::pair<RectI, int>> covers;
    int order = 0;

    RectI PixelsOf(const RectTransform& rt) const {
        return PixelBox(scaler.ToWindowRect(CanvasScaler::FromLayout(rt.WorldRect())));
    }

    void Visit(const GameObject& o, float alpha, RectI clip) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        if (auto* group = o.GetComponent<CanvasGroup>()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        // Returns before the children and before any cover is recorded, so a popup faded out
        // entirely hides nothing.
        if (alpha <= 0) return;
        ++order;
        auto* rt = o.GetComponent<RectTransform>();
        auto* text = o.GetComponent<Text>();
        if (text && rt && !text->text().empty() && text->color.a * alpha > 0) {
            const RectI region = InsideEdges(PixelsOf(*rt)).Intersect(clip);
            if (!region.IsEmpty()) labels.push_back({&o, text, region, order});
        }
        auto* image = o.GetComponent<Image>();
        if (image && rt && image->raycastTarget && image->picture() && image->color.a * alpha > 0)
            covers.push_back({PixelsOf(*rt).Intersect(clip), order});
        // Narrowed after this object's own text and image are recorded, so the view's edge cuts
        // its children only.
        if (auto* scroll = o.GetComponent<ScrollView>(); scroll && scroll->clip && rt) clip = clip.Intersect(PixelsOf(*rt));
        for (auto& child : o.children()) Visit(*child, alpha, clip);
    }

    // One image must contain the whole region; two halves side by side do not count. The strict
    // comparison keeps an image on the label's own object, which has the same order, from hiding
    // it.
    bool Covered(const Label& label) const {
        for (const auto& [rect, at] : covers)
            if (at > label.order && rect.Intersect(label.region) == label.region) return true;
        return false;
    }
};

}  // namespace

float ContrastCheck::Luminance(Rgba8 c) {
    const auto linear = [](uint8_t v) {
        const float s = float(v) / 255.0f;
        // Undoes the sRGB curve before weighting: grey 128 becomes about 0.216, not 0.5.
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastCheck::Ratio(Rgba8 a, Rgba8 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

ContrastCheck::Reading ContrastCheck::Sample(const Bitmap& frame, RectI region) {
    region = region.Intersect({0, 0, frame.width, frame.height});
    std::unordered_map<uint32_t, int> counts;
    for (int y = region.y; y < region.Bottom(); ++y)
        for (int x = region.x; x < region.Right(); ++x) ++counts[RgbKey(frame.At(x, y))];
    Reading r;
    if (counts.empty()) return r;
    // Two colours tied for the most pixels are settled by the map's own iteration order.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    r.background = r.ink = RgbOfKey(most->first);
    for (const auto& [key, count] : counts) {
        // With 900 white pixels, 60 of grey 128 and 3 black, black is passed over and the grey
        // becomes the ink at about 3.95.
        if (count < kFewestInkPixels) continue;
        const float ratio = Ratio(RgbOfKey(key), r.background);
        if (ratio > r.ratio) {
            r.ratio = ratio;
            r.ink = RgbOfKey(key);
        }
    }
    return r;
}

std::vector<ContrastCheck::Reading> ContrastCheck::Labels(const std::vector<const GameObject*>& roots,
                                                          const Bitmap& frame) {
    LabelWalk walk{frame, CanvasScaler::Fit(frame.width, frame.height), {}, {}, 0};
    for (const GameObject* root : roots) {
        // The alpha and the scroll views above a root count too.
        float alpha = 1;
        RectI clip{0, 0, frame.width, frame.height};
        // Starts at the parent because Visit applies the root's own group and clip. Whether an
        // ancestor is active is not looked at here, so the caller passes roots that are shown.
        for (const GameObject* up = root->parent(); up; up = up->parent()) {
            if (auto* group = up->GetComponent<CanvasGroup>()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            auto* scroll = up->GetComponent<ScrollView>();
            auto* rt = up->GetComponent<RectTransform>();
            if (scroll && scroll->clip && rt) clip = clip.Intersect(walk.PixelsOf(*rt));
        }
        walk.Visit(*root, alpha, clip);
    }
    std::vector<Reading> out;
    for (const auto& label : walk.labels) {
        if (walk.Covered(label)) continue;
        Reading r = Sample(frame, label.region);
        r.path = label.object->Path();
        r.text = label.text->text();
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace rungle
