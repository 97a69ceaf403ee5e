/*
 * Checks the geometry a draw list produces and the mapping between window pixels and the reference
 * canvas. The draw list cases add shapes and then read back vertices, indices and commands, where
 * a new command begins only when the texture or the clip changes. The scaler cases fit a canvas of
 * 1080 by 1920 into windows of several shapes and convert points in both directions.
 */
#include <gtest/gtest.h>

#include "platform/render/CanvasScaler.h"
#include "platform/render/DrawList.h"

namespace rungle {
namespace {

// Covers the left upper quarter of texture 3: 128 pixels span 0.5 in u and v, so a 32 pixel border
// is 0.125 wide there.
const Picture TILE{"tile", 3, {0.0f, 0.0f, 0.5f, 0.5f}, 128, 128, {32, 32, 32, 32}};

TEST(DrawList, NineSliceKeepsCornersAndStretchesTheMiddle) {
    DrawList list;
    list.AddPicture({10, 20, 200, 100}, TILE, {255, 0, 0, 255}, 0.5f);
    // The nine cells share a grid of 4 by 4 vertices, and each cell takes two triangles: 9 * 6 =
    // 54 indices.
    ASSERT_EQ(list.Vertices().size(), 16u);
    ASSERT_EQ(list.Indices().size(), 54u);
    // At scale 0.5 the 32 pixel borders are drawn 16 wide, so the inner columns lie at 10 + 16 =
    // 26 and 210 - 16 = 194. The texture coordinates below do not change with the scale.
    const float xs[4] = {10, 26, 194, 210}, ys[4] = {20, 36, 104, 120};
    const float us[4] = {0, 0.125f, 0.375f, 0.5f};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Vertex& v = list.Vertices()[size_t(row * 4 + col)];
            EXPECT_FLOAT_EQ(v.x, xs[col]) << "row " << row << " col " << col;
            EXPECT_FLOAT_EQ(v.y, ys[row]) << "row " << row << " col " << col;
            EXPECT_FLOAT_EQ(v.u, us[col]) << "row " << row << " col " << col;
            EXPECT_FLOAT_EQ(v.v, us[row]) << "row " << row << " col " << col;
        }
    }
}

TEST(DrawList, NineSliceBordersShrinkToFitASmallRect) {
    DrawList list;
    list.AddPicture({0, 0, 40, 200}, TILE, {}, 1.0f);  // 32 + 32 borders in 40 px
    // Both borders shrink by 40 / 64 to 20 pixels, so they meet and the middle column has no
    // width. The height of 200 has room for 64, so the rows are left alone.
    EXPECT_FLOAT_EQ(list.Vertices()[1].x, 20.0f);
    EXPECT_FLOAT_EQ(list.Vertices()[2].x, 20.0f);
    EXPECT_FLOAT_EQ(list.Vertices()[4].y, 32.0f);  // rows keep their borders
}

TEST(DrawList, MergesPrimitivesThatShareTextureAndClip) {
    DrawList list;
    list.AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, 1, {});
    list.AddPicture({0, 0, 50, 50}, TILE, {});  // texture 3
    list.AddPicture({60, 0, 50, 50}, TILE, {});
    list.PushClip({0, 0, 100, 100});
    list.AddPicture({0, 60, 50, 50}, TILE, {});
    list.PushClip({50, 50, 100, 100});
    // The second clip reaches from 50 to 150 but is cut at the outer clip's edge of 100. Nothing
    // is drawn under it, so it adds no command.
    EXPECT_EQ(list.CurrentClip(), (RectI{50, 50, 50, 50}));  // nested clips intersect
    list.PopClip();
    list.PopClip();
    list.AddRect({0, 0, 5, 5}, {});
    list.AddRoundedRect({0, 0, 50, 50}, 10, {});

    const std::vector<DrawCommand>& cmds = list.Commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].textureId, 1);
    EXPECT_EQ(cmds[1].textureId, 3);
    // Two pictures of 54 indices each, merged into one command.
    EXPECT_EQ(cmds[1].indexCount, 108u);
    EXPECT_EQ(cmds[2].textureId, 3);
    EXPECT_EQ(cmds[2].clipPx, (RectI{0, 0, 100, 100}));
    // The plain and the rounded rectangle both use texture 0 without a clip, so they share the
    // last command.
    EXPECT_EQ(cmds[3].textureId, 0);
    EXPECT_EQ(cmds[3].clipPx, DrawList::NO_CLIP);
    // Commands must cover the index buffer in order, without gaps or overlaps.
    uint32_t next = 0;
    for (const DrawCommand& c : cmds) {
        EXPECT_EQ(c.indexOffset, next);
        next += c.indexCount;
    }
    EXPECT_EQ(next, list.Indices().size());
    for (uint32_t i : list.Indices()) EXPECT_LT(i, list.Vertices().size());
}

TEST(CanvasScaler, FitsThePortraitCanvasCentred) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // The smaller of the two side ratios is the scale, and the spare space is halved. For 1080 by
    // 1080 that is 1080 / 1920 = 0.5625, a canvas 607.5 wide and 236.25 on each side, which is
    // brought to the whole pixel 236.
    const Case cases[] = {
        {540, 960, 0.5f, 0, 0},         // same shape: no bars
        {1080, 1080, 0.5625f, 236, 0},  // square window: bars left and right
        {540, 1200, 0.5f, 0, 120},      // tall phone: bars top and bottom
        {0, 960, 0.0f, 0, 0},           // minimised window
    };
    for (const Case& c : cases) {
        CanvasScaler s = CanvasScaler::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(s.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.offsetPx.x, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.offsetPx.y, c.offsetY) << c.w << "x" << c.h;
    }
    CanvasScaler s = CanvasScaler::Fit(1080, 1080);
    Vec2 back = s.ToReference(s.ToWindow({540, 1920}));
    EXPECT_FLOAT_EQ(back.x, 540.0f);
    EXPECT_FLOAT_EQ(back.y, 1920.0f);
    EXPECT_EQ(s.ViewportPx(), (RectI{236, 0, 608, 1080}));

    // Layout space has y up from the lower-left corner: a 100-unit strip at its top is the first
    // 100 reference units, and the window's top-left pixel of the canvas is layout (0, 1920).
    RectF top = CanvasScaler::FromLayout(Rect{0, 1820, 1080, 100});
    EXPECT_FLOAT_EQ(top.y, 0.0f);
    EXPECT_FLOAT_EQ(top.h, 100.0f);
    Vec2 corner = s.WindowToLayout({236, 0});
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.y, 1920.0f);
}

}  // namespace
}  // namespace rungle
