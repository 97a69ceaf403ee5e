// Layout adapters: the aspect bands with their bounds, the per-band values, the safe-area offsets.
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "platform/Application.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AspectBand.h"
#include "presentation/SafeAreaHandler.h"
#include "presentation/ScaleCustom2.h"
#include "presentation/SupportRectTransform.h"

namespace rungle::test {
namespace {

TEST(AspectBand, BoundsBelongToTheirBand) {
    struct Case {
        float w, h;
        int band;
    } cases[] = {
        {1080, 2400, 0}, {1080, 2280, 1}, {1080, 2160, 2}, {1080, 1920, 3}, {1536, 2048, 4},
        {900, 2000, 0},  // exactly 0.45
        {1081, 2400, 1}, {1081, 2160, 3}, {1081, 1920, 4}, {0, 0, 4},
    };
    for (auto& c : cases) EXPECT_EQ(AspectBand::Of({c.w, c.h}), c.band) << c.w << "x" << c.h;
}

TEST(SafeAreaHandler, OffsetsFollowTheInsetsOutsideTheBars) {
    struct Case {
        Vec2 screen;
        Rect safe;
        Vec2 min, max;
    } cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}, {0, 0}, {0, 0}},           // no unsafe border
        {{1080, 1920}, {0, 0, 1080, 1800}, {0, 0}, {0, -70}},         // a 120 px notch, 50 of grace
        {{1080, 1920}, {0, 0, 1080, 1890}, {0, 0}, {0, 0}},           // 30 px: within the grace
        {{1080, 1920}, {0, 120, 1080, 1800}, {0, 0}, {0, 0}},         // a bottom inset alone moves no top
        {{540, 960}, {20, 0, 500, 860}, {40, 0}, {-40, -100}},        // half-size screen: units are doubled
        {{1080, 2400}, {0, 0, 1080, 2280}, {0, 0}, {0, -70}},         // 9:20: the canvas is as tall, no bars
        {{1080, 2400}, {0, 0, 1080, 2000}, {0, 0}, {0, -350}},
        {{1536, 2048}, {0, 0, 1536, 2048}, {0, 0}, {0, 0}},           // 3:4: a 1440x1920 canvas, no bars
        {{1440, 1920}, {0, 0, 1440, 1800}, {0, 0}, {0, -70}},
    };
    for (auto& c : cases) {
        auto o = SafeAreaHandler::OffsetsFor(c.screen, c.safe);
        EXPECT_EQ(o.min, c.min) << c.screen.x << "x" << c.screen.y << " safe h " << c.safe.height;
        EXPECT_EQ(o.max, c.max) << c.screen.x << "x" << c.screen.y << " safe h " << c.safe.height;
    }
}

class LayoutTest : public EngineTest {
protected:
    ~LayoutTest() override { Application::SetScreen({1080, 1920}, {0, 0, 1080, 1920}); }
    GameObject& Element() {
        GameObject& o = Top("Element");
        auto& rt = o.AddComponent<RectTransform>();
        rt.sizeDelta = {300, 100};
        rt.localScale = {1, 1};
        return o;
    }
};

TEST_F(LayoutTest, StartAppliesTheBandOfTheScreen) {
    Application::SetScreen({1536, 2048}, {0, 0, 1536, 2048});
    GameObject& o = Element();
    auto& scale = o.AddComponent<ScaleCustom2>();
    scale.bScale = scale.bChangePosition = true;
    for (int i = 0; i < 5; ++i) {
        scale.scales.push_back({1 + i * 0.1f, 1 + i * 0.1f, 1});
        scale.positions.push_back({float(i), float(i * 10), 0});
    }
    auto& support = o.AddComponent<SupportRectTransform>();
    support.isChangeSize = support.isChangePosition = true;
    support.sizes = {{1, 1}, {2, 2}, {3, 3}};                     // no entry for band 4: size stays
    support.positions = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {7, 8}};
    Frames(1);
    auto& rt = *o.GetComponent<RectTransform>();
    EXPECT_EQ(rt.localScale, Vec2(1.4f, 1.4f));
    EXPECT_EQ(rt.anchoredPosition, Vec2(7, 8));  // the support's position comes after
    EXPECT_EQ(rt.sizeDelta, Vec2(300, 100));
}

TEST_F(LayoutTest, ASizeAppliesOnlyWhenSwitchedOnAndTheBandHasOne) {
    struct Case {
        bool isChangeSize;
        int band;
        Vec2 size;
    } cases[] = {
        {true, 0, {1, 1}},   {true, 2, {3, 3}},       // the first and the last entry
        {true, 3, {300, 100}}, {true, -1, {300, 100}},  // no entry: the size stays
        {false, 1, {300, 100}},                         // switched off
    };
    for (const auto& c : cases) {
        GameObject& o = Element();
        auto& support = o.AddComponent<SupportRectTransform>();
        support.isChangeSize = c.isChangeSize;
        // Room for a fourth entry that is not there: reading past the end finds {4, 4}.
        support.sizes = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
        support.sizes.pop_back();
        support.CheckSize(c.band);
        EXPECT_EQ(o.GetComponent<RectTransform>()->sizeDelta, c.size) << "band " << c.band << " on " << c.isChangeSize;
    }
}

// Applied as soon as the panel shows, not a frame later (a page's first frame of home was drawn
// under the notch), and again when the insets change (a page learns them after its first measure).
TEST_F(LayoutTest, SafeAreaPullsAStretchedRectangleInAndFollowsItsChanges) {
    Application::SetScreen({1080, 1920}, {30, 0, 1020, 1780});
    GameObject& o = Element();
    o.GetComponent<RectTransform>()->Stretch();
    o.AddComponent<SafeAreaHandler>();
    auto& rt = *o.GetComponent<RectTransform>();
    EXPECT_EQ(rt.offsetMin(), Vec2(30, 0)) << "before any frame";
    EXPECT_EQ(rt.offsetMax(), Vec2(-30, -90));
    EXPECT_EQ(rt.WorldRect(), (Rect{30, 0, 1020, 1830}));
    Application::SetScreen({1080, 1920}, {0, 0, 1080, 1920});
    Frames(2);
    EXPECT_EQ(rt.offsetMin(), Vec2(0, 0));
    EXPECT_EQ(rt.offsetMax(), Vec2(0, 0));
}

}  // namespace
}  // namespace rungle::test
