// The ads button's two looks, with a picture missing from a list.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/AdsButton.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// Drives an ads button through its available and unavailable looks on objects built by hand. The
// first test wires a button and sprite lists of unequal length, then reads back pictures, active
// flags and the log. The second leaves the button out and follows the look only through the
// setPressable callback.
class AdsButtonTest : public DataTest {};

TEST_F(AdsButtonTest, AMissingPictureLogsOneErrorAndTheLookStillSwitches) {
    GameObject& o = Top("Button_Reward");
    auto& button = o.AddComponent<Button>();
    auto& ads = o.AddComponent<AdsButton>();
    ads.thisButton = &button;
    // Three images against two available names leave index 2 without a picture, which is the
    // single error counted below. The unavailable list has three names and covers every index.
    for (int i = 0; i < 3; ++i) ads.listImg.push_back(&o.AddChild("Img" + std::to_string(i)).AddComponent<Image>());
    ads.listAvailableSprite = {"pill", "coin"};
    ads.listUnavailableSprite = {"panel", "white", "circle"};
    GameObject& glow = o.AddChild("Glow");
    GameObject& lock = o.AddChild("Lock");
    ads.listAvailableObj = {&glow};
    ads.listUnAvailableObj = {&lock};

    Log::StartCapture();
    ads.SetAvailable();
    auto lines = Log::StopCapture();
    int errors = 0;  // (the picture library may also complain of a font the test assets lack)
    // Only error lines with this text are counted, so an unrelated complaint cannot change the
    // result.
    for (auto& l : lines) errors += l.level == LogLevel::Error && l.text.find("set null img") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logged(lines, "ADS BUTTON Button_Reward set null img"));
    EXPECT_EQ(ads.listImg[1]->pictureName(), "coin");
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_TRUE(ads.IsAvailable());

    ads.SetUnavailable();
    EXPECT_EQ(ads.listImg[2]->pictureName(), "circle");
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(ads.IsAvailable());
}

TEST_F(AdsButtonTest, WithoutAButtonItIsNeverAvailable) {
    auto& ads = Top("Button_Submit").AddComponent<AdsButton>();
    bool drawn = false;
    ads.setPressable = [&drawn](bool available) { drawn = available; };
    ads.SetAvailable();
    EXPECT_TRUE(drawn) << "the look still switches";
    // The callback received true, yet the answer is false: availability needs a button and not
    // just the look last drawn.
    EXPECT_FALSE(ads.IsAvailable());
}

}  // namespace
}  // namespace rungle::test
