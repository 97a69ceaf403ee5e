// Layout: anchors, pivots, offsets and scales give the rectangle on the canvas.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rungle {
namespace {

// Checks the rectangle that a child gets on the canvas from its own layout values and its parent's
// rectangle. Each table row becomes one run of the parameterised test, which copies the row's
// values into a child of a fixed parent and compares the four numbers of the result. A separate
// test covers what the table leaves out: edges set through offsets, and a scaled parent.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on the canvas, inside a 1000x800 parent at (40, 60)
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, WorldRect) {
    const LayoutCase& c = GetParam();
    GameObject root("Root");
    auto& parent = root.AddComponent<RectTransform>();
    // With anchors and pivot at zero, the position is the parent's lower-left corner and the size
    // delta its full size, so the expected numbers need no other input.
    parent.anchorMin = parent.anchorMax = {0, 0};
    parent.pivot = {0, 0};
    parent.anchoredPosition = {40, 60};
    parent.sizeDelta = {1000, 800};
    GameObject& child = root.AddChild("Child");
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    // The size is the anchor span times the parent's size, plus the size delta. The pivot point
    // sits at the anchor plus the position, and the corner lies pivot times size below and left of
    // it. For "moved": 540 + 30 - 100 = 470 and 460 - 20 - 50 = 390.
    Rect got = rt.WorldRect();
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_FLOAT_EQ(got.height, c.expected.height) << c.what;
}

// In the inset row the anchors span the whole parent, so a delta of -40 gives 1000 - 40 = 960
// wide, 20 off each side: x is 40 + 20 = 60.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTable,
    ::testing::Values(
        LayoutCase{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 410, 200, 100}},
        LayoutCase{"moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -20}, {200, 100}, {470, 390, 200, 100}},
        LayoutCase{"top-left pivot at the top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100},
                   {50, 750, 200, 100}},
        LayoutCase{"bottom-right pivot at the bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 100},
                   {840, 60, 200, 100}},
        LayoutCase{"stretched, inset by a negative size", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40},
                   {60, 80, 960, 760}},
        LayoutCase{"stretched across the top, pivot on top", {0, 1}, {1, 1}, {.5f, 1}, {0, -20}, {0, 120},
                   {40, 720, 1000, 120}},
        LayoutCase{"anchored to the left half", {0, 0}, {.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {40, 60, 500, 800}}));

TEST(Layout, OffsetsAndScaleCompose) {
    GameObject root("Root");
    auto& parent = root.AddComponent<RectTransform>();
    parent.Stretch();
    parent.localScale = {0.5f, 0.5f};
    GameObject& child = root.AddChild("Child");
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // Offsets are measured from the anchors, so the anchors are set first. The second call must
    // leave the edge placed by the first where it is.
    rt.SetOffsetMin({100, 200});
    rt.SetOffsetMax({-100, -200});
    // The local rectangle ignores the parent's scale: 1080 - 200 = 880 and 1920 - 400 = 1520. The
    // scale shows only in the canvas rectangle below.
    EXPECT_EQ(rt.rect().width, 880);
    EXPECT_EQ(rt.rect().height, 1520);
    // The canvas is scaled about its centre (540, 960): half of 880 x 1520 around it.
    Rect w = rt.WorldRect();
    EXPECT_FLOAT_EQ(w.x, 540 - 220);
    EXPECT_FLOAT_EQ(w.y, 960 - 380);
    EXPECT_FLOAT_EQ(w.width, 440);
    EXPECT_FLOAT_EQ(w.height, 760);
}

}  // namespace
}  // namespace rungle
