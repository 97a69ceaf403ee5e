// The coin counter and the labels and buttons that show holdings, and the plus-count effect pool.
#include <gtest/gtest.h>

#include "data/CoinManage.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AddEffect.h"
#include "presentation/BoosterButton.h"
#include "presentation/EffectManager.h"
#include "presentation/LabelCoin.h"
#include "presentation/TextGem.h"
#include "tests/unit/data/DataFixture.h"
#include "tests/unit/engine/SignalTestAccess.h"

namespace rungle::test {
namespace {

// Adds a label builder to the data fixture for the tests that watch animator states.
class CountersTest : public DataTest {
protected:
    /// A label whose animator goes to "In" on the "in" trigger.
    Text& BouncingLabel(GameObject& parent, const std::string& name) {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<RectTransform>();
        auto& anim = o.AddComponent<Animator>();
        // The clips are empty because the tests look only at the state's name. Idle is added first
        // and is the state a label is expected to be in until the trigger fires.
        anim.AddState({"Idle", AnimationClip{}, ""});
        anim.AddState({"In", AnimationClip{}, ""});
        anim.AddTrigger("in", "In");
        return o.AddComponent<Text>();
    }
};

// Follows one amount from the wallet through the counter to its labels, their animators and the
// change signal.
TEST_F(CountersTest, TheCounterMirrorsEveryLabelAndBouncesOnlyAfterItsFirstFill) {
    CoinManage::SetGem(120);
    GameObject& root = Top("LabelCoin");
    root.AddChild("Body");
    auto& counter = root.AddComponent<LabelCoin>();
    for (int i = 0; i < 3; ++i) counter.coinText.push_back(&BouncingLabel(root, "Text" + std::to_string(i)));
    std::vector<std::string> heard;
    // The signal is static, so it can be joined without the counter, and joining before the first
    // frame means that the first fill, "120", is heard as well.
    Connection listener = LabelCoin::onCoinTextChanged.Add([&heard](const std::string& text) { heard.push_back(text); });
    Frames(2);
    EXPECT_EQ(counter.coinTextAnim.size(), 3u);
    EXPECT_EQ(counter.coinTextAnim[0]->currentState(), "Idle") << "no bounce on the first fill";
    // 120 + 30 gives the 150 that all three labels must show after a single frame.
    CoinManage::AddGem(30);
    Frames(1);
    for (auto* label : counter.coinText) EXPECT_EQ(label->text(), "150");
    EXPECT_EQ(counter.coinTextAnim[0]->currentState(), "In");
    EXPECT_EQ(counter.coinTextAnim[1]->currentState(), "Idle") << "only label 0 bounces";
    // The exact list shows that the signal is raised once per change, not once per label, and not
    // again on a frame without a change.
    EXPECT_EQ(heard, (std::vector<std::string>{"120", "150"}));
    EXPECT_EQ(counter.childObj->name(), "Body");
}

TEST_F(CountersTest, TheCoinLabelFollowsTheCounterNotTheWallet) {
    CoinManage::SetGem(10);
    GameObject& o = Top("TextGem");
    auto& label = o.AddComponent<Text>();
    // The object is switched off while the component is added, so that isAutoUpdateText is already
    // set when switching it on makes the label read the amount.
    o.SetActive(false);
    auto& gem = o.AddComponent<TextGem>();
    gem.isAutoUpdateText = true;
    o.SetActive(true);
    EXPECT_EQ(label.text(), "10");
    CoinManage::AddGem(5);  // no counter in the scene: the label keeps what it read
    EXPECT_EQ(label.text(), "10");
    // Raises the signal by hand in place of a counter. The text "99" matches neither the wallet's
    // 15 nor the label's 10, so it can only have come from the signal.
    SignalTestAccess::Invoke(LabelCoin::onCoinTextChanged, "99");
    EXPECT_EQ(label.text(), "99");
    o.SetActive(false);
    SignalTestAccess::Invoke(LabelCoin::onCoinTextChanged, "7");
    EXPECT_EQ(label.text(), "99") << "not listening while hidden";
}

// One button goes through all amounts, so each call must switch both parts and not rely on how
// they started. The border lies between 0 and 1, and a negative amount counts as none.
TEST_F(CountersTest, BoosterLooks) {
    GameObject& o = Top("Button_Hint");
    auto& booster = o.AddComponent<BoosterButton>();
    booster.OwnPart = &o.AddChild("Own");
    booster.AdPart = &o.AddChild("Ad");
    booster.amountText = &booster.OwnPart->AddComponent<Text>();
    struct Case {
        int amount;
        bool own;
    } cases[] = {{0, false}, {-1, false}, {5, true}, {1, true}};
    for (auto& c : cases) {
        booster.SetupOwn(c.amount);
        EXPECT_EQ(booster.OwnPart->activeSelf(), c.own) << c.amount;
        EXPECT_EQ(booster.AdPart->activeSelf(), !c.own) << c.amount;
        // The number is checked only while its part is showing; with nothing owned the test asks
        // nothing of the hidden text.
        if (c.own) {
            EXPECT_EQ(booster.amountText->text(), std::to_string(c.amount));
        }
    }
}

TEST_F(CountersTest, EveryPlusCountMakesANewCopyAndTypeTwoKeepsTheText) {
    GameObject& canvas = Top("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& templ = canvas.AddChild("AddCoinEffect");
    templ.AddComponent<RectTransform>();
    auto& add = templ.AddComponent<AddEffect>();
    add.isAutoHide = true;
    add.textHint = &templ.AddChild("Text").AddComponent<Text>();
    // A recognisable text, so that a copy whose label was left alone can be told from one that was
    // written to.
    add.textHint->SetText("template");
    // The template itself stays hidden, yet its copies must come up active, as checked below.
    templ.SetActive(false);
    auto& manager = canvas.AddChild("Effects").AddComponent<EffectManager>();
    manager.AddCoinEffect = &add;

    manager.ShowAddEffect(3, EffectManager::TYPE_HINT, {300, 400});
    manager.ShowAddEffect(1, EffectManager::TYPE_SKIP, {300, 400});
    manager.ShowAddEffect(2, 2, {300, 400});
    // Three calls must leave three entries, and the checks below index them all.
    ASSERT_EQ(manager.listAddEffect.size(), 3u);
    EXPECT_EQ(manager.listAddEffect[0]->textHint->text(), "+3<sprite=0>");
    EXPECT_EQ(manager.listAddEffect[1]->textHint->text(), "+1<sprite=1>");
    EXPECT_EQ(manager.listAddEffect[2]->textHint->text(), "template");
    // If a copy kept the template's pointer, every effect would write into the same label.
    EXPECT_NE(manager.listAddEffect[0]->textHint, add.textHint) << "each copy has its own label";
    EXPECT_TRUE(manager.listAddEffect[0]->gameObject().activeSelf());
    // At about 60 frames a second, 110 frames are just past the 1.7 s after which the effect
    // hides.
    Frames(110);  // 1.8 s
    EXPECT_FALSE(manager.listAddEffect[0]->gameObject().activeSelf()) << "hidden 1.7 s later";
}

}  // namespace
}  // namespace rungle::test
