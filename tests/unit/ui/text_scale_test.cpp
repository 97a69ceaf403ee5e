// The text scale: a following label grows to its size times the scale where its rectangle has
// room, no further than the rectangle holds, never below its own size; a label that does not
// follow keeps its size; at scale 1 every label is laid out exactly as designed.
#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiResources.h"
#include "UiFixture.h"

namespace rungle::test {
namespace {

class TextScaleTest : public UiTest {
protected:
    ~TextScaleTest() override { Text::SetTextScale(1.0f); }

    Text& Label(const char* text, Vec2 box, float size = 60) {
        auto& label = Box(*canvas, "Label", {540, 960}, box).AddComponent<Text>();
        label.fontSize = size;
        label.SetText(text);
        return label;
    }
    float Line(float size) {
        Font* bold = UiResources::Get().FindFont("Quicksand-Bold");
        return bold->Ascent(size) + bold->Descent(size);
    }
    /// The frame's vertices as x, y, u, v.
    std::vector<float> Frame() {
        DrawList list;
        UiRenderer::Build(list, 1080, 1920);
        std::vector<float> out;
        for (const Vertex& v : list.Vertices()) out.insert(out.end(), {v.x, v.y, v.u, v.v});
        return out;
    }
    /// Height of the frame's ink: lowest vertex y less the highest.
    static float InkHeight(const std::vector<float>& frame) {
        float top = 1e9f, bottom = -1e9f;
        for (size_t i = 1; i < frame.size(); i += 4) top = std::min(top, frame[i]), bottom = std::max(bottom, frame[i]);
        return bottom - top;
    }
};

TEST_F(TextScaleTest, ALabelGrowsWithinItsRectangle) {
    struct Case {
        const char* what;
        float scale;
        Vec2 box;
        bool follows;
        float atLeast, atMost;
    } cases[] = {
        {"roomy, 130 %", 1.3f, {1000, 400}, true, 78, 78},
        {"roomy, 115 %", 1.15f, {1000, 400}, true, 69, 69},
        {"a low rectangle: as tall as it holds", 1.3f, {1000, Line(70)}, true, 60, 70},
        {"no room at all: its own size", 1.3f, {1000, Line(60)}, true, 60, 60},
        {"not following", 1.3f, {1000, 400}, false, 60, 60},
        {"a scale under 1 reads as 1", 0.5f, {1000, 400}, true, 60, 60},
    };
    for (const Case& c : cases) {
        Text::SetTextScale(c.scale);
        Text& label = Label("Best: 6 moves", c.box);
        label.followsTextScale = c.follows;
        EXPECT_GE(label.DrawnSize(), c.atLeast - 0.01f) << c.what;
        EXPECT_LE(label.DrawnSize(), c.atMost + 0.01f) << c.what;
        EXPECT_FALSE(label.Overflows()) << c.what;
        GameObject::Destroy(label.gameObject());
        Frames(1);
    }
}

TEST_F(TextScaleTest, ALabelTooLargeForItsRectangleAtItsOwnSizeSaysSo) {
    Text::SetTextScale(1.3f);
    Text& label = Label("Best: 6 moves", {200, 100});
    EXPECT_FLOAT_EQ(label.DrawnSize(), 60);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextScaleTest, TheDesignedSizeIsDrawnExactlyAsWithoutAScaleAndFollowsAChangeAtOnce) {
    Label("Cold<br>warm", {900, 400});
    const std::vector<float> designed = Frame();
    ASSERT_FALSE(designed.empty());
    Text::SetTextScale(1.3f);
    EXPECT_GT(InkHeight(Frame()), InkHeight(designed) * 1.25f);
    Text::SetTextScale(1.0f);
    EXPECT_EQ(Frame(), designed);
}

}  // namespace
}  // namespace rungle::test
