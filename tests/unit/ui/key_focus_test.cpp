// The keyboard focus: reading order and arrow moves over a fixed layout, what a cover takes out of
// the order, Enter pressing like a tap, and the hand-over when a popup covers the focused button.
#include "platform/ui/Button.h"
#include "platform/ui/FocusOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyFocus.h"
#include "UiFixture.h"

namespace rungle::test {
namespace {

// The tests count on these five buttons and on y growing upwards: the largest y comes first in
// reading order. Moving one can change both the Tab order and the arrow targets.
class KeyFocusTest : public UiTest {
protected:
    KeyFocusTest() {
        // A top bar of two buttons whose centres differ a little, a wide button, two side by side.
        MakeButton("Back", {140, 1800}, {120, 120});
        MakeButton("Gear", {980, 1790}, {140, 140});
        MakeButton("Play", {540, 1000}, {600, 200});
        // Right's centre lies 20 units above Left's, yet Left is expected first, so a small height
        // difference must count as the same row.
        MakeButton("Left", {380, 600}, {300, 150});
        MakeButton("Right", {780, 620}, {300, 150});
    }
    Button& MakeButton(const std::string& name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = Box(parent ? *parent : *canvas, name, center, size);
        o.AddComponent<Image>().SetPicture("pill");
        auto& b = o.AddComponent<Button>();
        // The name is captured by value because the handler runs long after the parameter is gone.
        // Each click adds the name and a space, so two clicks on Right read "Right Right ".
        b.onClick.Add([this, name] { clicked += name + " "; });
        return b;
    }
    std::string Focused() {
        Component* c = KeyFocus::Focused();
        return c ? c->gameObject().name() : "none";
    }
    // Both lookups are dereferenced unchecked, so the name must belong to a button already made
    // under the canvas.
    Button& FindButton(const std::string& name) { return *canvas->FindDeep(name)->GetComponent<Button>(); }
    // Down and up are seen in separate frames, so a second Press of the same key is a new press
    // and not a held one. Shift goes down before the key and up after it, which makes it count for
    // that key.
    void Press(rungle::Key key, bool shift = false) {
        if (shift) engine.input().QueueKey(Key::Shift, true);
        engine.input().QueueKey(key, true);
        Frames(1);
        engine.input().QueueKey(key, false);
        if (shift) engine.input().QueueKey(Key::Shift, false);
        Frames(1);
    }
    std::string clicked;
};

TEST_F(KeyFocusTest, TabFollowsReadingOrderAndTheArrowsGoToTheNearestThatWay) {
    Frames(1);
    std::vector<std::string> order;
    for (auto& item : FocusOrder::Collect()) order.push_back(item.target->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Gear", "Play", "Left", "Right"}));

    struct Case {
        const char* from;
        FocusMove move;
        const char* to;
    };
    // Play to Down shows that nearness is not height alone: Right is 380 below and Left 400, but
    // with the sideways offsets Left is about 431 away and Right about 449.
    const Case cases[] = {
        {"Right", FocusMove::Next, "Back"},  // wraps
        {"Back", FocusMove::Previous, "Right"},
        {"Play", FocusMove::Down, "Left"},   // the nearer of the two below
        {"Left", FocusMove::Right, "Right"},
        {"Right", FocusMove::Up, "Play"},
        {"Play", FocusMove::Up, "Back"},
        {"Back", FocusMove::Left, ""},  // nothing that way: stays
        {"Left", FocusMove::Down, ""},
    };
    auto items = FocusOrder::Collect();
    auto index = [&](const std::string& name) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].target->gameObject().name() == name) return int(i);
        // Step also takes -1, as the position when nothing has the focus.
        return -1;
    };
    for (const Case& c : cases) {
        int to = FocusOrder::Step(items, index(c.from), c.move);
        // A negative result means there is no target and the focus stays; it is turned into the
        // empty name the table uses for that.
        EXPECT_EQ(to < 0 ? std::string() : items[size_t(to)].target->gameObject().name(), c.to) << c.from;
    }
    EXPECT_EQ(FocusOrder::Step(items, -1, FocusMove::Down), 0) << "the first move starts at the first";
    EXPECT_EQ(FocusOrder::Step(items, -1, FocusMove::Previous), 4) << "Shift+Tab starts at the last";
}

TEST_F(KeyFocusTest, StartsOnNothingEnterPressesLikeATapAndATapClearsIt) {
    Press(Key::Return);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(clicked, "");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Back");
    // Going back from the first button wraps round to the last.
    Press(Key::Tab, true);
    EXPECT_EQ(Focused(), "Right");
    Press(Key::Return);
    Press(Key::Space);
    EXPECT_EQ(clicked, "Right Right ");
    EXPECT_FALSE(Input::GetKeyDown(Key::Return)) << "the key the focus used is taken from the frame";
    Tap({540, 1000});
    EXPECT_EQ(Focused(), "none");
    EXPECT_FALSE(KeyFocus::KeyboardInUse());
}

// A browser may hand over a whole Shift+Tab, or two Tabs, between two frames.
TEST_F(KeyFocusTest, KeysSentAllAtOnceStillCountInTheOrderTheyCame) {
    for (bool down : {true, true, false, false}) engine.input().QueueKey(Key::Tab, down);
    Frames(3);
    EXPECT_EQ(Focused(), "Back") << "down, down is one press: the key was held";
    for (auto [key, down] : {std::pair{Key::Tab, true}, {Key::Tab, false}, {Key::Tab, true}, {Key::Tab, false}})
        engine.input().QueueKey(key, down);
    Frames(3);
    EXPECT_EQ(Focused(), "Play") << "two presses: two steps";
    // Shift is up again by the end of the queue. Reading only the final key state would step
    // forward from Play to Left instead of back to Gear.
    for (auto [key, down] : {std::pair{Key::Shift, true}, {Key::Tab, true}, {Key::Tab, false}, {Key::Shift, false}})
        engine.input().QueueKey(key, down);
    Frames(3);
    EXPECT_EQ(Focused(), "Gear") << "Shift was held while Tab went down";
}

TEST_F(KeyFocusTest, ACoverTakesTheFocusAndGivesItBackWhenItGoes) {
    Press(Key::Tab);
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "Play");
    // A popup: a full-screen cover and a card with two buttons, opened by the focused button.
    GameObject& popup = Box(*canvas, "Popup", {540, 960}, {1080, 1920});
    popup.AddComponent<Image>().SetPicture("white");
    MakeButton("Ok", {540, 900}, {300, 150}, &popup);
    MakeButton("Cancel", {540, 1100}, {300, 150}, &popup);
    // The popup starts hidden, so it covers nothing until Play's second click handler shows it.
    popup.SetActive(false);
    GameObject* popupObj = &popup;
    FindButton("Play").onClick.Add([popupObj] { popupObj->SetActive(true); });
    Press(Key::Return);
    // Cancel sits at y 1100 and Ok at 900, so Cancel comes first although Ok was made first.
    EXPECT_EQ(Focused(), "Cancel") << "the popup's first in reading order";
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Cancel") << "only the popup's buttons take part";
    popup.SetActive(false);
    // The focus is checked a frame after the cover goes; it must return to Play, which had it
    // before, and not to the first button.
    Frames(1);
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(KeyFocusTest, ADisabledButtonIsSkippedButKeepsTheFocusItHas) {
    Press(Key::Tab);
    FindButton("Gear").interactable = false;
    // The focus is on Back, so skipping Gear lands on Play.
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Play");
    FindButton("Play").interactable = false;
    Frames(2);
    EXPECT_EQ(Focused(), "Play");
    // Play still has the focus, but being disabled it must not be clicked by Enter.
    Press(Key::Return);
    EXPECT_EQ(clicked, "");
}

}  // namespace
}  // namespace rungle::test
