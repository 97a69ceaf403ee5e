/*
 * Lays out one canvas of themed interface pieces, then plays two effects on it. Small helpers
 * create an object with a picture or text, and the themed ones attach a component holding light
 * and dark lists, each ordered normal, then festive. Larger helpers assemble these into a coin
 * counter, boosters and reward buttons, handing the game components raw pointers to their parts.
 * The builder puts shared services first, then the page, then the effects; one frame after its
 * Start, the demo component reaches the effects through their Instance pointers and launches them.
 */
#include "app/dev/PresentationScene.h"

#include <string>
#include <tuple>
#include <vector>

#include "app/UiKit.h"
#include "data/CoinManage.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiResources.h"
#include "presentation/AddEffect.h"
#include "presentation/AdsButton.h"
#include "presentation/BoosterButton.h"
#include "presentation/CoinAddEffectUI.h"
#include "presentation/EffectManager.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeArt.h"
#include "presentation/ThemeHandler.h"
#include "presentation/Theme_UI_Image.h"
#include "presentation/Theme_UI_Image_Color.h"
#include "presentation/Theme_UI_TextTMP_Color.h"
#include "presentation/WorldPosition.h"

namespace rungle {
namespace {

// Per theme (Normal, Noel): light and dark colours. The normal look is the game's palette (UiKit);
// the festive one is this page's own, bolder than the game's so each themed element shows.
struct Pair {
    // The order matters: Colors copies it into lists where entry 0 is the normal theme and entry 1
    // the festive one.
    unsigned normal, noel;
};
constexpr Pair PAGE{ui::PAPER, 0xEAF2F8}, PAGE_DARK{ui::PAPER_DARK, 0x0C2419};
constexpr Pair CARD{ui::CARD, 0xFFFFFF}, CARD_DARK{ui::CARD_DARK, 0x173D2C};
constexpr Pair INK{ui::INK, 0x7A1420}, INK_DARK{ui::INK_DARK, 0xF6E7C8};
constexpr Pair ACCENT{ui::ACCENT, 0xB3202F}, ACCENT_DARK{0x4C7FE0, 0xD8434F};
constexpr unsigned WHITE = 0xFFFFFF;

// CARD, for example, becomes {ui::CARD, 0xFFFFFF}. Pictured orders its picture names the same way,
// so one theme index fits both kinds of list.
std::vector<Color> Colors(Pair p) { return {Color::Hex(p.normal), Color::Hex(p.noel)}; }

using ui::Box;

// One picture serves both themes and both modes; only its tint varies. The theme component keeps a
// pointer to the image beside it on the same object, so neither should be removed alone.
Image& Tinted(GameObject& o, const std::string& picture, Pair light, Pair dark) {
    auto& image = o.AddComponent<Image>();
    image.SetPicture(picture);
    image.raycastTarget = false;
    auto& theme = o.AddComponent<Theme_UI_Image_Color>();
    theme.mainImage = &image;
    // These lists hold colours here, despite their name.
    theme.dayModeSprites = Colors(light);
    theme.darkModeSprites = Colors(dark);
    return image;
}

/// An image whose picture changes with the theme (the same in both modes).
Image& Pictured(GameObject& o, const std::string& normal, const std::string& noel) {
    auto& image = o.AddComponent<Image>();
    image.raycastTarget = false;
    // No picture is set on the image itself; it comes from the theme component's lists.
    auto& theme = o.AddComponent<Theme_UI_Image>();
    theme.mainImage = &image;
    theme.dayModeSprites = {normal, noel};
    theme.darkModeSprites = {normal, noel};
    return image;
}

// The text colour is left to the theme component, so a caller wanting other colours passes its own
// pairs instead of setting label.color.
Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size, float fontSize,
            Pair light = INK, Pair dark = INK_DARK) {
    GameObject& o = Box(parent, name, position, size);
    auto& label = o.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    auto& theme = o.AddComponent<Theme_UI_TextTMP_Color>();
    theme.mainText = &label;
    theme.dayModeColor = Colors(light);
    theme.darkModeColor = Colors(dark);
    return label;
}

// Fills the parent's rectangle and has no theme component, so the white stays the same in each
// theme and mode.
Text& WhiteLabel(GameObject& parent, const std::string& text, float fontSize) {
    GameObject& o = parent.AddChild("Text");
    o.AddComponent<RectTransform>().Stretch();
    auto& label = o.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = Color::Hex(WHITE);
    return label;
}

// The tint is fixed as well, and the icon takes no pointer input, leaving that to the control
// beneath it.
Image& Icon(GameObject& parent, const std::string& name, const std::string& picture, Vec2 position, float size,
            unsigned rgb = WHITE) {
    auto& image = Box(parent, name, position, {size, size}).AddComponent<Image>();
    image.SetPicture(picture);
    image.color = Color::Hex(rgb);
    image.raycastTarget = false;
    return image;
}

LabelCoin& CoinCounter(GameObject& canvas) {
    GameObject& root = Box(canvas, "LabelCoin", {0, 760}, {420, 140});
    auto& counter = root.AddComponent<LabelCoin>();
    GameObject& body = root.AddChild("Body");
    body.AddComponent<RectTransform>().Stretch();
    Tinted(body, "pill", CARD, CARD_DARK);
    GameObject& coin = Box(body, "Icon_Coin", {-140, 0}, {104, 104});
    Pictured(coin, "coin", "noel_coin");
    // The coin burst flies to this transform; PresentationDemo skips the burst while it is null.
    counter.coinIconTrans = coin.GetComponent<RectTransform>();
    counter.coinText.push_back(&Label(body, "Text_Coin", "0", {10, 0}, {200, 120}, 72));
    GameObject& plus = Box(body, "Button_Plus", {150, 0}, {120, 120});
    Tinted(plus, "circle", ACCENT, ACCENT_DARK);
    // Capturing a reference by reference binds to the component itself, not to the local name, so
    // the handler stays valid after this function returns, for as long as the counter lives.
    plus.AddComponent<Button>().onClick.Add([&counter] { counter.Button_Plus(); });
    WhiteLabel(plus, "+", 80);
    return counter;
}

// The two badges share one spot, the upper right corner, and BoosterButton gets both. The caller
// picks the look with SetupOwn, which must come after the parts are assigned, as it does when
// called on the returned reference.
BoosterButton& Booster(GameObject& canvas, const std::string& name, const std::string& icon, Vec2 position) {
    GameObject& o = Box(canvas, name, position, {240, 240});
    Tinted(o, "tile", ACCENT, ACCENT_DARK);
    o.AddComponent<Button>();
    Icon(o, "Icon", icon, {0, 10}, 130);
    auto& booster = o.AddComponent<BoosterButton>();
    GameObject& own = Box(o, "OwnPart", {90, 90}, {96, 96});
    Tinted(own, "circle", CARD, CARD_DARK);
    booster.amountText = &Label(own, "Text_Amount", "", {0, 0}, {96, 96}, 56);
    GameObject& ad = Box(o, "AdPart", {90, 90}, {96, 96});
    // The first pair is for light mode and the second for dark: amber in the normal theme, green
    // in the festive one.
    Tinted(ad, "circle", {0xE0A000, 0x1F7A4A}, {0xC08A00, 0x2E9B60});
    Icon(ad, "Icon_Video", "icon_video", {0, 0}, 64);
    booster.OwnPart = &own;
    booster.AdPart = &ad;
    return booster;
}

// Returned without a chosen state: the image has no picture yet and the video and lock icons lie
// on top of each other. The caller has to follow with SetAvailable or SetUnavailable.
AdsButton& Reward(GameObject& canvas, const std::string& name, Vec2 position) {
    GameObject& o = Box(canvas, name, position, {440, 150});
    auto& image = o.AddComponent<Image>();
    image.color = Color::Hex(0x1F8A4C);
    auto& button = o.AddComponent<Button>();
    // Moving the left edge in by 90 leaves 440 - 90 = 350 for the text and shifts its middle right
    // by 45, away from the icon.
    WhiteLabel(o, "x2 REWARD", 56).gameObject().GetComponent<RectTransform>()->SetOffsetMin({90, 0});
    auto& ads = o.AddComponent<AdsButton>();
    ads.thisButton = &button;
    ads.listImg = {&image};
    ads.listAvailableSprite = {"pill"};
    ads.listUnavailableSprite = {"panel"};
    Image& video = Icon(o, "Icon_Video", "icon_video", {-150, 0}, 80);
    Image& lock = Icon(o, "Icon_Lock", "icon_lock", {-150, 0}, 80);
    ads.listAvailableObj = {&video.gameObject()};
    ads.listUnAvailableObj = {&lock.gameObject()};
    return ads;
}

/// Starts the burst and the plus-count label once the effects have filled their pools.
class PresentationDemo : public ComponentOf<PresentationDemo> {
public:
    RectTransform* from = nullptr;
    RectTransform* plusAt = nullptr;

protected:
    void Start() override { StartCoroutine(ShowIE()); }

private:
    Sequence ShowIE() {
        // The builder has returned by the time this resumes, so from and plusAt are filled in even
        // though they are assigned after the component is added.
        co_await NextFrame();
        // A missing piece drops the sound, the burst and its 50 coins together; the plus-count
        // label below has its own check and can still appear.
        if (CoinAddEffectUI::Instance && LabelCoin::Instance && LabelCoin::Instance->coinIconTrans && from) {
            SoundManager::Play(SFX::coinReward, 1, 0);
            // World positions are needed because the button and the coin icon have different
            // parents, so their anchored positions cannot be compared.
            CoinAddEffectUI::Instance->Show(GetWorldPosition(*from), GetWorldPosition(*LabelCoin::Instance->coinIconTrans),
                                            [] { CoinManage::AddGem(50); });
        }
        if (EffectManager::Instance && plusAt) EffectManager::Instance->ShowAddEffect(3, EffectManager::TYPE_HINT, GetWorldPosition(*plusAt));
    }
};

void Effects(GameObject& canvas, PresentationDemo& demo) {
    GameObject& templates = Box(canvas, "Templates", {0, 0}, {10, 10});
    GameObject& coin = Box(templates, "Coin", {0, 0}, {84, 84});
    Pictured(coin, "coin", "noel_coin");
    // The coin is only a pattern for the burst, so it stays switched off and is not seen on the
    // page itself.
    coin.SetActive(false);
    GameObject& burst = Box(canvas, "CoinAddEffectUI", {0, 0}, {10, 10});
    auto& effect = burst.AddComponent<CoinAddEffectUI>();
    effect.coinImage = &coin;
    effect.distanceSquareSpawn = 170;

    GameObject& plus = Box(canvas, "AddCoinEffect", {0, 0}, {300, 120});
    // Starts hidden; the demo asks for it through the EffectManager, which holds it as
    // AddCoinEffect.
    plus.SetActive(false);
    auto& add = plus.AddComponent<AddEffect>();
    Text& text = Label(plus, "Text_Add", "+1", {0, 0}, {300, 120}, 84, ACCENT, ACCENT_DARK);
    text.SetSprites({"badge_hint", "badge_skip"});
    add.textHint = &text;
    auto& manager = canvas.AddChild("EffectManager").AddComponent<EffectManager>();
    manager.AddCoinEffect = &add;
    (void)demo;
}

}  // namespace

void BuildPresentationScene(Scene& scene) {
    // The art, the theme handler and the sound manager are set up before the canvas, ahead of the
    // components that rely on them.
    ThemeArt::Register();
    scene.AddObject("ThemeHandler").AddComponent<ThemeHandler>();
    SoundManager::AddTo(scene.AddObject("SoundManager"));

    GameObject& canvas = scene.AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    // Has to be the first child: at full canvas size it would cover whatever was added before it.
    Tinted(Box(canvas, "Background", {0, 0}, RectTransform::kCanvasSize), "white", PAGE, PAGE_DARK);
    // The first entry names the tuple type and so fixes it for the rest: {410, 560, 70} is
    // converted to three floats.
    for (auto [x, y, s] : {std::tuple{-400.0f, 880.0f, 90.0f}, {410, 560, 70}, {-330, -420, 110}, {380, -820, 80}}) {
        GameObject& flake = Box(canvas, "Snow", {x, y}, {s, s});
        Pictured(flake, "", "snowflake").color = Color::Hex(0xA9CDE8);
    }
    Label(canvas, "Title", "Rewards", {0, 560}, {900, 140}, 96);

    CoinCounter(canvas);
    Label(canvas, "Caption_Boosters", "Boosters: held and for an advert", {0, 360}, {1000, 90}, 48);
    // With 3 held the hint button shows its amount; with 0 the skip button below shows the advert
    // badge.
    Booster(canvas, "Button_Hint", "icon_hint", {-40, 170}).SetupOwn(3);
    Booster(canvas, "Button_Skip", "icon_skip", {260, 170}).SetupOwn(0);

    Label(canvas, "Caption_Ads", "Reward button: available and not", {0, -70}, {1000, 90}, 48);
    // Kept in a variable because its rectangle is also where the coin burst starts.
    AdsButton& on = Reward(canvas, "Button_RewardOn", {0, -220});
    on.SetAvailable();
    Reward(canvas, "Button_RewardOff", {0, -400}).SetUnavailable();

    GameObject& card = Box(canvas, "Card", {0, -700}, {760, 240});
    Tinted(card, "panel", CARD, CARD_DARK);
    GameObject& festive = card.AddChild("Festive");
    festive.AddComponent<RectTransform>().Stretch();
    Pictured(festive, "", "noel_card");
    // Only the festive light colour departs from the default ink, 0xFFF6E0 instead of 0x7A1420;
    // the other three equal INK and INK_DARK.
    Label(card, "Text_Card", "Coins fly to the counter", {0, -10}, {700, 100}, 52, {INK.normal, 0xFFF6E0},
          {INK_DARK.normal, 0xF6E7C8});

    auto& demo = canvas.AddChild("Demo").AddComponent<PresentationDemo>();
    Effects(canvas, demo);
    demo.from = on.gameObject().GetComponent<RectTransform>();
    // The plus-count label floats beside the hint button it confirms.
    demo.plusAt = Box(canvas, "PlusAnchor", {-330, 170}, {10, 10}).GetComponent<RectTransform>();
}

}  // namespace rungle
