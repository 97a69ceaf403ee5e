// Hit testing and buttons: the topmost active element that takes pointer input gets the press.
#include <functional>

#include "flow/GamePlayManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "UiFixture.h"

namespace rungle::test {
namespace {

// The fixture's button is centred at (500, 500), spans x 350 to 650 and y 425 to 575, and counts
// what it receives. Tests place other elements over, under or inside it and check who gets the
// press, either by tapping or by asking EventSystem directly.
class HitTest : public UiTest {
protected:
    HitTest() {
        GameObject& b = Box(*canvas, "Button", {500, 500}, {300, 150});
        b.AddComponent<Image>().SetPicture("pill");
        button = &b.AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        button->onPointerDown.Add([this] { ++downs; });
        button->onPointerUp.Add([this] { ++ups; });
    }
    Button* button = nullptr;
    int clicks = 0, downs = 0, ups = 0;
};

TEST_F(HitTest, AButtonClicksAndAnImageOverItBlocks) {
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    GameObject& cover = Box(*canvas, "Cover", {450, 500}, {100, 100});
    cover.AddComponent<Image>().SetPicture("white");
    Tap({450, 500});  // on the cover
    // The cover spans x 400 to 500, so x 600 misses it and still hits the button. The first tap of
    // the test plus this one makes two clicks.
    Tap({600, 500});  // on the button beside it
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(EventSystem::Raycast({450, 500}) == button);
}

TEST_F(HitTest, WhatIsDrawnOnTopTakesThePress) {
    // An image on the button's centre (500, 500), as a child of `parent` at `at` in its frame.
    auto cover = [this](GameObject& parent, Vec2 at) -> GameObject& {
        GameObject& c = Box(parent, "Cover", at, {100, 100});
        c.AddComponent<Image>().SetPicture("white");
        return c;
    };
    // Each case adds something over or under the button and gives what to take away after.
    struct Case {
        const char* what;
        bool reachesButton;
        std::function<GameObject*()> add;
    };
    const Case cases[] = {
        {"a later sibling over it", false, [&] { return &cover(*canvas, {500, 500}); }},
        {"a button inside it", false,
         [&] {
             // Positions are measured from the parent's lower left corner, so (150, 75) is the
             // middle of the 300 by 150 button and lands on (500, 500) again.
             GameObject& inner = cover(button->gameObject(), {150, 75});
             inner.AddComponent<Button>();
             return &inner;
         }},
        {"a deep child of an earlier sibling", true,
         [&] {
             GameObject& earlier = Box(*canvas, "Earlier", {500, 500}, {50, 50});
             // Being first among the siblings puts the whole subtree under the button; the child's
             // depth inside it does not lift it.
             earlier.SetAsFirstSibling();
             cover(earlier, {25, 25});
             return &earlier;
         }},
        {"an element of the scene drawn over the persistent one", false,
         [&]() -> GameObject* {
             // This case has to stay last: it returns nothing to destroy, so the full-screen image
             // of the new scene goes on covering the button.
             engine.RegisterScene("Over", [](Scene& scene) {
                 GameObject& top = scene.AddObject("Top");
                 top.AddComponent<RectTransform>().Stretch();
                 top.AddComponent<Image>().SetPicture("white");
             });
             engine.LoadScene("Over");
             Frames(1);
             return nullptr;
         }},
    };
    // Of two targets on one object, the later is on top.
    EXPECT_EQ(EventSystem::Raycast({500, 500}), static_cast<PointerTarget*>(button));
    for (auto& c : cases) {
        GameObject* added = c.add();
        EXPECT_EQ(EventSystem::HandlerAt({500, 500}) == button, c.reachesButton) << c.what;
        if (added) GameObject::Destroy(*added);
        Frames(1);
    }
}

TEST_F(HitTest, TheGameplayManagerAsksWhetherThePointerIsOverTheInterface) {
    // The tap is over by the time the question is asked, so the answer rests on the last pointer
    // position.
    Tap({500, 500});
    EXPECT_TRUE(GamePlayManager::IsPointerOverUIObject());
    Tap({900, 1700});  // nothing there
    EXPECT_FALSE(GamePlayManager::IsPointerOverUIObject());
}

TEST_F(HitTest, HitPaddingGrowsTheButtonsTargetOnEverySide) {
    // Adding 10 left and right and 20 above and below gives x 340 to 660 and y 405 to 595, so the
    // first four taps land inside and the next four outside.
    button->hitPadding = {10, 20};  // the rectangle spans x 350..650, y 425..575
    for (Vec2 p : {Vec2{655, 500}, Vec2{345, 500}, Vec2{500, 590}, Vec2{500, 410}}) Tap(p);
    EXPECT_EQ(clicks, 4);
    for (Vec2 p : {Vec2{665, 500}, Vec2{335, 500}, Vec2{500, 600}, Vec2{500, 400}}) Tap(p);
    EXPECT_EQ(clicks, 4) << "beyond the padding";
}

TEST_F(HitTest, WhatDoesNotTakeInputLetsThePressThrough) {
    struct Case {
        const char* what;
        void (*setUp)(GameObject& cover);
    };
    const Case cases[] = {
        {"an inactive cover", [](GameObject& c) { c.SetActive(false); }},
        {"an image that is no raycast target", [](GameObject& c) { c.GetComponent<Image>()->raycastTarget = false; }},
        {"a group that does not block", [](GameObject& c) { c.AddComponent<CanvasGroup>().blocksRaycasts = false; }},
    };
    for (auto& c : cases) {
        // Larger than the button on all sides, so it would take the tap if setUp did not change
        // it.
        GameObject& cover = Box(*canvas, c.what, {500, 500}, {400, 400});
        cover.AddComponent<Image>().SetPicture("white");
        c.setUp(cover);
        int before = clicks;
        Tap({500, 500});
        EXPECT_EQ(clicks, before + 1) << c.what;
        GameObject::Destroy(cover);
        Frames(1);
    }
}

TEST_F(HitTest, ANonPressableButtonSendsNothingButStillBlocks) {
    GameObject& under = Box(*canvas, "Under", {500, 500}, {300, 150});
    int underClicks = 0;
    under.AddComponent<Button>().onClick.Add([&] { ++underClicks; });
    under.SetAsFirstSibling();  // drawn first, so the locked button lies on top
    button->interactable = false;
    // Gives the button a frame to take on its locked look before the tint is checked.
    Frames(1);
    Tap({500, 500});
    EXPECT_EQ(clicks + downs + ups, 0);
    EXPECT_EQ(underClicks, 0);
    EXPECT_LT(button->gameObject().GetComponent<Image>()->stateTint.a, 1.0f) << "a locked button looks dimmed";
}

TEST_F(HitTest, AScrollViewClipsWhatLiesOutsideItsViewport) {
    GameObject& view = Box(*canvas, "View", {500, 900}, {400, 200});
    view.AddComponent<ScrollView>();
    GameObject& row = Box(view, "Row", {200, 350}, {300, 100});  // above the viewport's top edge
    int rowClicks = 0;
    row.AddComponent<Button>().onClick.Add([&] { ++rowClicks; });
    // The view's lower left corner is (300, 800), so the row's centre is (500, 1150), above the
    // top edge at 1000. The row's button is asked directly, so the clipping must be part of its
    // own HitTest, not only of the event system's search.
    Vec2 rowCentre = row.GetComponent<RectTransform>()->WorldRect().center();
    EXPECT_FALSE(row.GetComponent<Button>()->HitTest(rowCentre));
    // Now the centre is (500, 900), the middle of the viewport, and the same button takes the tap.
    row.GetComponent<RectTransform>()->anchoredPosition = {200, 100};
    Tap(row.GetComponent<RectTransform>()->WorldRect().center());
    EXPECT_EQ(rowClicks, 1);
}

}  // namespace
}  // namespace rungle::test
