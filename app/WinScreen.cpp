#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "screens/StatUI_Win.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AdsButton.h"
#include "screens/WinUI.h"

namespace rungle {

using namespace ui;

namespace {

/// The five numbers of the statistics block, each over its caption.
void BuildStats(GameObject& card) {
    GameObject& block = Box(card, "StatUI_Win", {0, -170}, {820, 230});
    Paint(block, "tile", SOFT, SOFT_DARK);
    auto& stats = block.AddComponent<StatUI_Win>();
    const char* captions[] = {"Streak", "Record", "Played", "Won", "Perfect"};
    ITextLabel** labels[] = {&stats.currentSteakTMP, &stats.bestSteakTMP, &stats.gamePlayedTMP, &stats.gameWinTMP,
                             &stats.gamePerfectTMP};
    for (int i = 0; i < 5; ++i) {
        const float x = (i - 2) * 160.0f;
        *labels[i] = &AddLabel(block, std::string("Number") + char('0' + i), "0", {x, 40}, {150, 90}, 68);
        AddLabel(block, std::string("Caption") + char('0' + i), captions[i], {x, -55}, {150, 100}, 34, MUTED, MUTED_DARK);
    }
}

}  // namespace

void BuildWinUI(GameObject& manager) {
    GameObject& panel = ScreenPanel(manager, "WinUI");
    auto& win = panel.AddComponent<WinUI>();
    BuildCoinCounter(panel, -300, 850);

    GameObject& card = Box(panel, "Card", {0, 40}, {920, 1220});
    Paint(card, "panel", CARD, CARD_DARK);
    GameObject& medal = Box(card, "Medal", {0, 480}, {220, 220});
    win.medalImage = &Paint(medal, "MedalGold", 0xFFFFFF, 0xFFFFFF);
    win.titleText = &AddLabel(card, "Title", "PERFECT!", {0, 300}, {860, 130}, 96);
    win.movesText = &AddLabel(card, "Moves", "", {0, 200}, {860, 80}, 48, MUTED, MUTED_DARK);

    GameObject& reward = Box(card, "Reward", {0, 70}, {420, 130});
    GameObject& coin = Box(reward, "Coin", {-120, 0}, {100, 100});
    coin.AddComponent<Image>().SetPicture("coin");
    coin.GetComponent<Image>()->raycastTarget = false;
    win.rewardText = &AddLabel(reward, "RewardText", "+0", {50, 0}, {240, 130}, 96, GOLD, 0xF2C230);
    win.rewardTrans = reward.GetComponent<RectTransform>();

    BuildStats(card);

    // Wide enough that the offer reads on one line next to its icon.
    Button& ad = AddButton(card, "Button_Ad", {0, -420}, {780, 130}, SOFT, SOFT_DARK, [&win] { win.Button_Ad(); });
    AddIcon(ad.gameObject(), "Icon", Icon::PLAY, {-320, 0}, 70, ACCENT, 0x8FB3FF);
    AddLabel(ad.gameObject(), "Text", "WATCH AN AD: COINS x2", {40, 0}, {660, 120}, 46);
    auto& adLook = ad.gameObject().AddComponent<AdsButton>();
    // Unavailable, the offer is not there at all: a button that can only fail is no offer.
    adLook.thisButton = &ad;
    adLook.setPressable = [&ad](bool on) { ad.gameObject().SetActive(on); };
    win.adRewardButton = &adLook;

    AccentButton(panel, "Button_Next", "NEXT", {90, -780}, {600, 170}, [&win] { win.Button_Next(); }, 80);
    IconButton(panel, "Button_Home", Icon::HOME, {-330, -780}, 160, [&win] { win.Button_Home(); });
    panel.SetActive(false);
}

}  // namespace rungle
