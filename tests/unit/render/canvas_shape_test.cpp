// The canvas takes the screen's shape: 1080 wide on tall phones, 1920 tall on tablets, the reference
// at 9:16; top elements are laid out in it and the renderer fits it without bars.
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "platform/Application.h"
#include "platform/render/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rungle::test {
namespace {

TEST(CanvasShape, GrowsAlongTheSideTheScreenHasMoreOf) {
    struct Case {
        Vec2 screen, canvas;
    } cases[] = {
        {{1080, 1920}, {1080, 1920}}, {{540, 960}, {1080, 1920}},   // 9:16, any resolution
        {{1080, 2400}, {1080, 2400}}, {{720, 1600}, {1080, 2400}},  // 9:20
        {{1080, 2160}, {1080, 2160}},                               // 9:18
        {{1536, 2048}, {1440, 1920}}, {{768, 1024}, {1440, 1920}},  // 3:4
        {{1920, 1080}, {3413.3333f, 1920}},                         // landscape: wide, still 1920 tall
        {{0, 0}, {1080, 1920}}, {{-5, 100}, {1080, 1920}},          // no area: the reference
    };
    for (auto& c : cases) {
        Vec2 got = CanvasScaler::CanvasFor(c.screen);
        EXPECT_FLOAT_EQ(got.x, c.canvas.x) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(got.y, c.canvas.y) << c.screen.x << "x" << c.screen.y;
    }
}

class CanvasShapeTest : public EngineTest {
protected:
    ~CanvasShapeTest() override { Application::SetScreen({1080, 1920}, {0, 0, 1080, 1920}); }
};

TEST_F(CanvasShapeTest, TopElementsAndTheFitFollowTheScreen) {
    struct Case {
        Vec2 screen;
        Rect stretched;  ///< a stretched top element's rectangle, reference units
        float scale;     ///< pixels per unit in a window of the screen's size
    } cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}, 1.0f},
        {{1080, 2400}, {0, 0, 1080, 2400}, 1.0f},
        {{1536, 2048}, {0, 0, 1440, 1920}, 1536.0f / 1440.0f},
    };
    GameObject& o = Top("Panel");
    auto& rt = o.AddComponent<RectTransform>();
    rt.Stretch();
    for (auto& c : cases) {
        Application::SetScreen(c.screen, {0, 0, c.screen.x, c.screen.y});
        EXPECT_EQ(rt.WorldRect(), c.stretched) << c.screen.x << "x" << c.screen.y;
        CanvasScaler fit = CanvasScaler::Fit(int(c.screen.x), int(c.screen.y));
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(fit.offsetPx, Vec2(0, 0)) << "no bars at " << c.screen.x << "x" << c.screen.y;
        // The canvas's top edge in layout space is the window's first row.
        EXPECT_EQ(fit.WindowToLayout({0, 0}).y, CanvasScaler::Canvas().y);
    }
}

}  // namespace
}  // namespace rungle::test
