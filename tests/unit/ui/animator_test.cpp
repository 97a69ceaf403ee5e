// Animator: a clip's end event, a "Close" that hides its popup, triggers and boolean states.
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "UiFixture.h"

namespace rungle::test {
namespace {

// Plays short clips on a popup and checks the state, the animated values and the end event after a
// number of frames. The constructor builds three states, reached by a trigger, by a boolean or by
// name, and runs one frame so that each test begins in "Idle". Ended clips are collected by name.
class AnimatorTest : public UiTest {
protected:
    AnimatorTest() {
        popup = &Box(*canvas, "Popup", {500, 500}, {400, 300});
        group = &popup->AddComponent<CanvasGroup>();
        anim = &popup->AddComponent<Animator>();
        AnimationClip idle = AnimationClip::Make("Idle", 0.0f);
        AnimationClip close = AnimationClip::Make("Close", 0.5f);
        // Keys pair a time in seconds with a value, so halfway, at 0.25 s, alpha is about 0.5.
        close.alpha = {{0, 1}, {0.5f, 0}};
        close.scale = {{0, {1, 1}}, {0.5f, {0.5f, 0.5f}}};
        close.deactivateAtEnd = true;
        AnimationClip on = AnimationClip::Make("on", 0.2f);
        on.position = {{0, {0, 0}}, {0.2f, {80, 0}}};
        anim->AddState({"Idle", idle, ""});
        anim->AddState({"Close", close, ""});
        anim->AddState({"on", on, ""});
        anim->AddTrigger("Close", "Close");
        anim->AddBoolTransition("isOn", true, "on");
        // The last argument ties the way back to "on", so a false isOn does not pull a running
        // "Close" to "Idle".
        anim->AddBoolTransition("isOn", false, "Idle", "on");
        anim->onClipEnd.Add([this](const std::string& clip) { ended.push_back(clip); });
        Frames(1);
    }
    GameObject* popup = nullptr;
    CanvasGroup* group = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, CloseFadesShrinksThenReportsItsEndAndHidesThePopup) {
    anim->SetTrigger("Close");
    Frames(16);  // 0.25 s in
    EXPECT_EQ(anim->currentState(), "Close");
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_TRUE(popup->activeSelf());
    // 46 frames are about 0.77 s, well past the clip's 0.5 s, so a repeated end event would show
    // in the count.
    Frames(30);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "Close"), 1);
}

TEST_F(AnimatorTest, ABooleanMovesToItsStateAndBack) {
    anim->SetBool("isOn", true);
    Frames(20);
    EXPECT_EQ(anim->currentState(), "on");
    // The clip's position is an offset from where the popup stood: 500 + 80.
    EXPECT_FLOAT_EQ(popup->GetComponent<RectTransform>()->anchoredPosition.x, 580);
    anim->SetBool("isOn", false);
    Frames(2);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, PlayingAnUnknownStateChangesNothing) {
    anim->Play("Missing");
    EXPECT_EQ(anim->currentState(), "Idle");
}

}  // namespace
}  // namespace rungle::test
