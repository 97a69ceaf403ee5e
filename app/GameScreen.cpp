#include <algorithm>

#include "app/GameplayPieces.h"
#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/BoosterButton.h"
#include "puzzle/Rungle_GameplayController.h"
#include "screens/GameUI.h"
#include "screens/StoreLink.h"

namespace rungle {

using namespace ui;

namespace {

/// The count badge (some held) and the price tag (none held) of a booster button.
BoosterButton& Booster(GameObject& button, int price) {
    auto& view = button.AddComponent<BoosterButton>();
    if (GameObject* caption = button.Find("Caption")) {
        auto* rt = caption->GetComponent<RectTransform>();
        // Left of centre, so the count badge in the corner never touches the caption's last letter;
        // grown, it keeps left of the badge too.
        rt->anchoredPosition = {-18, 14};
        auto* text = caption->GetComponent<Text>();
        text->fontSize = 52;
        text->grownInset.x = std::max(0.0f, rt->anchoredPosition.x + rt->sizeDelta.x / 2 - 52);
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

}  // namespace

void BuildGameUI(GameObject& manager, Rungle_GameplayController& puzzle) {
    GameObject& panel = ScreenPanel(manager, "GameUI");
    auto& game = panel.AddComponent<GameUI>();
    game.storeLink = STORE_LINK;
    puzzle.gameplayScreen = &panel;
    BuildBoard(panel, puzzle);
    BuildKeyboard(panel);

    // The bottom row sits just under the keyboard, 29 units clear of the screen's lower edge.
    BuildSubmit(panel, puzzle, {0, -866}, {400, 130}, [&game] { game.Button_Submit(); });
    Button& hint = GameKey(panel, "Button_Hint", "HINT", {-335, -866}, {230, 130}, [&game] { game.Button_Hint(); });
    game.hintButton = &Booster(hint.gameObject(), game.hintPrice);
    // Along the top: home and replay on the left, share and settings on the right of the counter.
    IconButton(panel, "Button_Replay", Icon::REPLAY, {-325, 880}, 120, [&game] { game.Button_Replay(); });
    Button& skip = AddButton(panel, "Button_Skip", {335, -866}, {230, 130}, CARD, CARD_DARK, [&game] { game.Button_Skip(); });
    Tint(skip.gameObject(), CARD, CARD_DARK, KEY_FESTIVE, Festive(CARD_DARK));  // like Hint beside it
    AddLabel(skip.gameObject(), "Caption", "SKIP", {0, 14}, {180, 130}, 52);
    game.skipButton = &Booster(skip.gameObject(), game.skipPrice);
    IconButton(panel, "Button_Home", Icon::HOME, {-460, 880}, 120, [&game] { game.Button_Home(); });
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
    BuildWarning(*panel.Find("Board"), puzzle);

    GameObject& notice = Box(panel, "ShareNotice", {0, -300}, {640, 110});
    Paint(notice, "pill", INK, SOFT_DARK);
    AddLabel(notice, "Text", "Link copied to the clipboard", {0, 0}, {600, 100}, 44, 0xFFFFFF, 0xFFFFFF);
    notice.SetActive(false);
    game.shareNotice = &notice;
    panel.SetActive(false);
}

}  // namespace rungle
