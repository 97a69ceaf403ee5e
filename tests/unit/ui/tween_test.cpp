// Tweens: easing on normalised time, completion, sequences, time scale 0, dead targets.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/ui/Ease.h"
#include "UiFixture.h"

namespace rungle::test {
namespace {

// Checks the easing curves as plain functions, then the tweens that use them. The tween tests
// start a tween on a box, step frames of a chosen length, and read the box's position or scale,
// the handle and the callbacks. Nothing moves between those steps, so each expected value follows
// from the time stepped so far.
TEST(Ease, ValuesOnNormalisedTime) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The last two rows show that time is clamped to 0..1: squaring -1 or 2 unclamped would give 1
    // and 4 instead of 0 and 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::InQuad, 0.5f, 0.25f},   {Ease::InQuad, 0.9f, 0.81f},
        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::OutBack, 0.0f, 0.0f},   {Ease::OutBack, 1.0f, 1.0f},
        {Ease::InQuad, -1.0f, 0.0f},   {Ease::InQuad, 2.0f, 1.0f},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
    float peak = 0;
    // The curve ends at exactly 1, so a peak above 1.05 has to come from inside the range.
    for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, Evaluate(Ease::OutBack, t));
    EXPECT_GT(peak, 1.05f) << "the back curve overshoots";
}

class TweenTest : public UiTest {
protected:
    TweenTest() {
        box = &Box(*canvas, "Box", {0, 0}, {100, 100});
        rt = box->GetComponent<RectTransform>();
    }
    GameObject* box = nullptr;
    RectTransform* rt = nullptr;
};

TEST_F(TweenTest, MovesWithItsEaseAndCallsBackOnce) {
    int done = 0;
    TweenHandle h = Tween::MoveY(*rt, 400, 1.0f).SetEase(Ease::InQuad).OnComplete([&] { ++done; });
    // Two steps of 0.25 s reach t = 0.5, and 0.5 squared is 0.25, so y is 100 of 400. A quarter is
    // exact in binary, so the next two steps land on the end.
    Frames(2, 0.25f);
    EXPECT_NEAR(rt->anchoredPosition.y, 400 * 0.25f, 0.01f) << "half-way in time is a quarter of the way";
    EXPECT_TRUE(Tween::IsTweening(*box));
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 400);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(Tween::IsTweening(*box));
}

TEST_F(TweenTest, StandsStillAtTimeScaleZero) {
    Tween::MoveX(*rt, 300, 0.5f);
    Frames(2);
    float x = rt->anchoredPosition.x;
    Time::SetTimeScale(0);
    Frames(30);
    // The time scale belongs to no object of this test, so it is put back before the checks.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, x);
    // Tells a paused tween from one that was finished or dropped, which would also leave x
    // unchanged.
    EXPECT_TRUE(Tween::IsTweening(*box));
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderAndKeepsLeftoverTime) {
    std::vector<std::string> order;
    TweenHandle seq = Tween::Sequence();
    // The move takes 0 to 0.3 s, the wait ends at 0.5 s where the callback runs, and the scaling
    // fills 0.5 to 1.0 s. The move keeps its own completion callback inside the sequence.
    seq.Append(Tween::MoveX(*rt, 100, 0.3f).OnComplete([&] { order.push_back("move"); }))
        .AppendInterval(0.2f)
        .AppendCallback([&] { order.push_back("call"); })
        .Append(Tween::Scale(*rt, {2, 2}, 0.5f))
        .OnComplete([&] { order.push_back("end"); });
    Frames(5, 0.1f);  // 0.5 s: moved, waited
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 100);
    EXPECT_EQ(order, (std::vector<std::string>{"move", "call"}));
    // Still at its starting scale: a step must not begin before the ones ahead of it are over.
    EXPECT_FLOAT_EQ(rt->localScale.x, 1.0f);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(rt->localScale.x, 2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"move", "call", "end"}));
}

TEST_F(TweenTest, KillStopsWithoutCallbackAndADestroyedTargetIsDropped) {
    int done = 0;
    TweenHandle h = Tween::MoveX(*rt, 300, 1.0f).OnComplete([&] { ++done; });
    Frames(3);
    h.Kill();
    float x = rt->anchoredPosition.x;
    Frames(60);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, x);
    h.Kill();  // stale: ignored

    TweenHandle other = Tween::Scale(*rt, {3, 3}, 1.0f).OnComplete([&] { ++done; });
    Frames(2);
    // From here box and rt refer to a destroyed object, so the checks use only the handle and the
    // counter. That counter serves both tweens, so zero covers the killed one too.
    GameObject::Destroy(*box);
    Frames(60);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace rungle::test
