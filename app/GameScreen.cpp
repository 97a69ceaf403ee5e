#include "app/dev/GameplayScene.h"
#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiResources.h"
#include "presentation/AdsButton.h"
#include "presentation/BoosterButton.h"
#include "presentation/Theme_UI_Image_Color.h"
#include "presentation/Theme_UI_TextTMP_Color.h"
#include "presentation/WarningBanner.h"
#include "puzzle/Rungle_GameplayController.h"
#include "screens/GameUI.h"
#include "screens/StoreLink.h"

namespace rungle {

using namespace ui;

namespace {

/// Rewires a button the board builder made to a handler of the panel, and moves it.
Button* Rewire(GameObject& panel, const char* name, Vec2 position, Vec2 size, std::function<void()> handler) {
    GameObject* o = panel.Find(name);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button) return nullptr;
    button->onClick.Clear();
    button->onClick.Add(std::move(handler));
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    if (GameObject* caption = o->Find("Caption")) caption->GetComponent<RectTransform>()->sizeDelta = size;
    return button;
}

/// The keys follow the look: white tiles by day, slate tiles by night; frosted and pine in the
/// festive theme.
void TintKeys(GameObject& o) {
    if (o.GetComponent<Button>() && o.GetComponent<Image>() && !o.GetComponent<Theme_UI_Image_Color>() &&
        o.name() != "Button_Submit")
        Tint(o, CARD, CARD_DARK, KEY_FESTIVE, Festive(CARD_DARK));
    if (o.name() == "Caption" && o.parent()->name() != "Button_Submit" && !o.GetComponent<Theme_UI_TextTMP_Color>())
        Tint(o, INK, INK_DARK);
    for (const auto& child : o.children()) TintKeys(*child);
}

/// The count badge (some held) and the price tag (none held) of a booster button.
BoosterButton& Booster(GameObject& button, int price) {
    auto& view = button.AddComponent<BoosterButton>();
    if (GameObject* caption = button.Find("Caption")) {
        auto* rt = caption->GetComponent<RectTransform>();
        // Left of centre, so the count badge in the corner never touches the caption's last letter.
        rt->anchoredPosition = {-18, 14};
        caption->GetComponent<Text>()->fontSize = 52;
    }
    GameObject& own = Box(button, "OwnPart", {86, 50}, {60, 60});
    Paint(own, "circle", WARN, WARN);
    view.amountText = &AddLabel(own, "Amount", "0", {0, 2}, {60, 60}, 36, 0xFFFFFF, 0xFFFFFF);
    view.OwnPart = &own;
    GameObject& ad = Box(button, "AdPart", {0, -36}, {170, 50});
    GameObject& coin = Box(ad, "Coin", {-42, 0}, {40, 40});
    coin.AddComponent<Image>().SetPicture("coin");
    coin.GetComponent<Image>()->raycastTarget = false;
    AddLabel(ad, "Price", std::to_string(price), {20, 0}, {100, 50}, 38, MUTED, MUTED_DARK);
    view.AdPart = &ad;
    return view;
}

/// Submit's caption is white on the accent colour while the word is complete; on the faded button of
/// a word not yet complete it is ink, so it keeps its contrast in both looks.
void SubmitCaptions(Button& submit) {
    GameObject* on = submit.gameObject().Find("Caption");
    auto* ads = submit.gameObject().GetComponent<AdsButton>();
    if (!on || !ads) return;
    on->GetComponent<Text>()->color = Color::Hex(0xFFFFFF);
    GameObject* off = &AddLabel(submit.gameObject(), "CaptionOff", on->GetComponent<Text>()->text(), {0, 0},
                                on->GetComponent<RectTransform>()->sizeDelta, on->GetComponent<Text>()->fontSize)
                           .gameObject();
    // The faded button still takes a tap (and Enter): with fewer than four letters it nudges the
    // row instead of doing nothing.
    submit.interactable = true;
    Image* image = submit.targetGraphic;
    auto* tint = submit.gameObject().GetComponent<Theme_UI_Image_Color>();
    ads->setPressable = [on, off, image, tint](bool available) {
        const float alpha = available ? 1.0f : 0.45f;
        if (image) image->color.a = alpha;
        // The themed colours fade with it, so a change of look does not light up a faded button.
        if (tint)
            for (auto* colors : {&tint->dayModeSprites, &tint->darkModeSprites})
                for (Color& c : *colors) c.a = alpha;
        on->SetActive(available);
        off->SetActive(!available);
    };
    ads->setPressable(ads->IsAvailable());
}

}  // namespace

void BuildGameUI(GameObject& manager, Rungle_GameplayController& puzzle) {
    GameObject& panel = ScreenPanel(manager, "GameUI");
    auto& game = panel.AddComponent<GameUI>();
    game.storeLink = STORE_LINK;
    puzzle.gameplayScreen = &panel;
    BuildBoard(panel, puzzle);
    BuildKeyboard(panel, puzzle);
    TintKeys(panel);
    // The moves counter follows the look too.
    if (GameObject* best = panel.Find("Board/Best")) Tint(*best, INK, INK_DARK);

    // The bottom row sits just under the keyboard, 29 units clear of the screen's lower edge.
    if (Button* submit = Rewire(panel, "Button_Submit", {0, -866}, {400, 130}, [&game] { game.Button_Submit(); }))
        SubmitCaptions(*submit);
    if (Button* hint = Rewire(panel, "Button_Hint", {-335, -866}, {230, 130}, [&game] { game.Button_Hint(); }))
        game.hintButton = &Booster(hint->gameObject(), game.hintPrice);
    Button& skip = AddButton(panel, "Button_Skip", {335, -866}, {230, 130}, CARD, CARD_DARK, [&game] { game.Button_Skip(); });
    Tint(skip.gameObject(), CARD, CARD_DARK, KEY_FESTIVE, Festive(CARD_DARK));  // like Hint beside it
    AddLabel(skip.gameObject(), "Caption", "SKIP", {0, 14}, {180, 130}, 52);
    game.skipButton = &Booster(skip.gameObject(), game.skipPrice);

    // Along the top: home and replay on the left, share and settings on the right of the counter.
    IconButton(panel, "Button_Home", Icon::HOME, {-460, 880}, 120, [&game] { game.Button_Home(); });
    if (Button* replay = Rewire(panel, "Button_Replay", {-325, 880}, {120, 120}, [&game] { game.Button_Replay(); })) {
        Text& caption = *replay->gameObject().Find("Caption")->GetComponent<Text>();
        caption.fontName = UiResources::ICONS;
        caption.SetText(Icon::Text(Icon::REPLAY));
        caption.fontSize = 120 * 0.55f;
        // A round soft button like its neighbours, not a key.
        if (auto* image = replay->gameObject().GetComponent<Image>()) image->SetPicture("circle");
        Tint(replay->gameObject(), SOFT, SOFT_DARK);
    } else {
        IconButton(panel, "Button_Replay", Icon::REPLAY, {-325, 880}, 120, [&game] { game.Button_Replay(); });
    }
    // The level between the two pairs of buttons; the level catalogue writes it ("Level 12").
    AddLabel(panel, "LevelTitle", "", {0, 894}, {420, 90}, 60);
    GameObject& randomTag = Box(panel, "RandomTag", {0, 836}, {240, 44});
    Paint(randomTag, "pill", ACCENT, 0x8FB3FF);
    AddLabel(randomTag, "Text", "RANDOM", {0, 0}, {240, 44}, 30, 0xFFFFFF, PAPER_DARK);
    randomTag.SetActive(false);
    game.randomTag = &randomTag;
    IconButton(panel, "Button_Share", Icon::SHARE, {325, 880}, 120, [&game] { game.Button_Share(); });
    IconButton(panel, "Button_Setting", Icon::SETTINGS, {460, 880}, 120, [&game] { game.Button_Setting(); });

    // The warning covers the move counter for a moment, never the rows: the player must see the
    // word that was refused. It leaves by itself or at the next key.
    GameObject* board = panel.Find("Board");
    GameObject& warning = Box(board ? *board : panel, "Warning", {0, board ? 720.0f : 250.0f}, {960, 130});
    Paint(warning, "pill", WARN, WARN);
    Text& warningText = AddLabel(warning, "Text", "", {0, 0}, {920, 120}, 54, 0xFFFFFF, 0xFFFFFF);
    warning.AddComponent<WarningBanner>().label = &warningText;
    warning.SetActive(false);
    puzzle.warningObj = &warning;
    puzzle.warningText = &warningText;

    GameObject& notice = Box(panel, "ShareNotice", {0, -300}, {640, 110});
    Paint(notice, "pill", INK, SOFT_DARK);
    AddLabel(notice, "Text", "Link copied to the clipboard", {0, 0}, {600, 100}, 44, 0xFFFFFF, 0xFFFFFF);
    notice.SetActive(false);
    game.shareNotice = &notice;
    panel.SetActive(false);
}

}  // namespace rungle
