// The theme handler and the themed components: when a change applies, catching up when shown,
// and a cancelled catch-up.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeHandler.h"
#include "presentation/Theme_UI_Image.h"
#include "presentation/Theme_UI_Image_Color.h"
#include "presentation/Theme_UI_TextTMP_Color.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// Gives images, a label and a picture separate day and dark entries, switches theme and mode
// through ThemeHandler's static calls, and reads the result from the components. Each list is
// indexed by theme number, so 0 picks the normal colour and 1 the noel colour of the current
// mode's list. Order matters: a mode change shows within the call, a theme change on the next
// frame, and a component shown before any handler exists waits for one.
const Color kDayNormal = Color::Hex(0xFFFFFF), kDayNoel = Color::Hex(0xC8102E);
const Color kDarkNormal = Color::Hex(0x202020), kDarkNoel = Color::Hex(0x0B3D2E);

class ThemeTest : public DataTest {
protected:
    // With active false the object is hidden before the tint is added, so its first showing is the
    // one the test makes.
    Theme_UI_Image_Color& Tinted(const std::string& name, bool active = true) {
        GameObject& o = Top(name);
        o.SetActive(active);
        auto& image = o.AddComponent<Image>();
        auto& tint = o.AddComponent<Theme_UI_Image_Color>();
        tint.mainImage = &image;
        tint.dayModeSprites = {kDayNormal, kDayNoel};
        tint.darkModeSprites = {kDarkNormal, kDarkNoel};
        return tint;
    }
    Color ColorOf(const Theme_UI_Image_Color& t) const { return t.mainImage->color; }
    // Kept apart from Tinted so that a test decides when the handler appears, before or after the
    // components are shown.
    ThemeHandler& Handler() { return Top("Theme").AddComponent<ThemeHandler>(); }
};

TEST_F(ThemeTest, ThemeAppliesOnPostedWorkAndDarkModeWithinTheCall) {
    auto& tint = Tinted("Panel");
    Handler();
    Frames(1);
    EXPECT_EQ(ColorOf(tint), kDayNormal);
    ThemeHandler::SetTheme(1);
    EXPECT_EQ(Prefs::GetInt("Theme_UI"), 1);
    EXPECT_EQ(ColorOf(tint), kDayNormal) << "not within the call";
    ThemeHandler::SetDarkMode(true);  // in the gap: announces the old theme
    EXPECT_EQ(ColorOf(tint), kDarkNormal);
    Frames(1);
    EXPECT_EQ(ColorOf(tint), kDarkNoel);
    // The lists hold entries 0 and 1 only, so index 2 finds no colour and the last one stays.
    ThemeHandler::SetTheme(2);  // no entry: stored, announced, nothing changes
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("Theme_UI"), 2);
    EXPECT_EQ(ColorOf(tint), kDarkNoel);
}

TEST_F(ThemeTest, AHiddenElementCatchesUpWhenShown) {
    auto& popup = Tinted("Popup", false);
    auto& labelObject = Top("Label");
    labelObject.SetActive(false);
    auto& text = labelObject.AddComponent<Text>();
    auto& textTheme = labelObject.AddComponent<Theme_UI_TextTMP_Color>();
    textTheme.mainText = &text;
    textTheme.dayModeColor = {kDayNormal};
    textTheme.darkModeColor = {kDarkNormal};
    Handler();
    Frames(1);
    ThemeHandler::SetDarkMode(true);
    // The mode changed while both objects were hidden, and no frame runs between showing them and
    // the checks, so the catch-up has to happen within SetActive.
    popup.gameObject().SetActive(true);
    labelObject.SetActive(true);
    EXPECT_EQ(ColorOf(popup), kDarkNormal) << "from its first frame";
    EXPECT_EQ(text.color, kDarkNormal);
}

TEST_F(ThemeTest, ACancelledCatchUpAppliesNothing) {
    // Dark mode is stored in advance, so a catch-up that did run would visibly change the tint.
    Prefs::SetInt("Theme_Mode_UI", 1);
    // This colour is in none of the lists, so it can only survive if no theme was applied.
    const Color untouched = Color::Hex(0x123456);
    auto& early = Tinted("Early");
    early.mainImage->color = untouched;
    GameObject& pictureObject = Top("Picture");
    auto& image = pictureObject.AddComponent<Image>();
    auto& picture = pictureObject.AddComponent<Theme_UI_Image>();
    picture.mainImage = &image;
    picture.dayModeSprites = {"white"};
    picture.darkModeSprites = {""};
    image.SetPicture("coin");
    Frames(3);  // no handler yet: both wait
    // Hiding both objects while they still wait is what cancels the catch-up, so it must come
    // before the handler exists.
    early.gameObject().SetActive(false);
    pictureObject.SetActive(false);
    Handler();
    // Twelve frames are 0.2 s, twice the wait, so a catch-up left running would have shown itself.
    Frames(12);  // past the 100 ms wait
    EXPECT_EQ(ColorOf(early), untouched);
    EXPECT_EQ(image.pictureName(), "coin");
    pictureObject.SetActive(true);  // shown again: the dark entry is empty, so it is not drawn
    EXPECT_EQ(image.picture(), nullptr);
}

}  // namespace
}  // namespace rungle::test
