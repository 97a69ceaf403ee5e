/*
 * Builds the home panel and the coin counter as trees of objects under a parent the caller passes
 * in. Components go on first, and the buttons' handlers then capture them by reference, so a press
 * calls straight into the HomeUI or LabelCoin on the same tree. The handlers do no work of their
 * own, and the colours come in light and dark pairs.
 */
#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiResources.h"
#include "presentation/LabelCoin.h"
#include "screens/HomeUI.h"

namespace rungle {

using namespace ui;

void BuildCoinCounter(GameObject& parent, float x, float y) {
    // Icon, amount and plus side by side, the amount with room for five digits.
    GameObject& root = Box(parent, "LabelCoin", {x, y}, {420, 130});
    auto& counter = root.AddComponent<LabelCoin>();
    GameObject& body = Fill(root, "Body");
    Paint(body, "pill", CARD, CARD_DARK);
    GameObject& icon = Box(body, "CoinIcon", {-150, 0}, {86, 86});
    icon.AddComponent<Image>().SetPicture("coin");
    icon.GetComponent<Image>()->raycastTarget = false;
    counter.coinIconTrans = icon.GetComponent<RectTransform>();
    Text& amount = AddLabel(body, "Amount", "0", {-20, 0}, {170, 110}, 60);
    counter.coinText.push_back(&amount);
    Button& plus = AddButton(body, "Button_Plus", {145, 0}, {120, 120}, ACCENT, ACCENT, [&counter] { counter.Button_Plus(); });
    AddLabel(plus.gameObject(), "Text", "+", {0, 4}, {120, 120}, 80, 0xFFFFFF, 0xFFFFFF);
    // The component sits on the root while the body parents all the visible parts, so switching
    // the body off leaves the component's own object active.
    counter.childObj = &body;
}

void BuildHomeUI(GameObject& manager) {
    GameObject& panel = ScreenPanel(manager, "HomeUI");
    auto& home = panel.AddComponent<HomeUI>();

    BuildCoinCounter(panel, -300, 850);
    // Centred at 290 and 440 with a width of 130, the two buttons leave a gap of 20 between them.
    IconButton(panel, "Button_Stats", Icon::BAR_CHART, {290, 850}, 130, [&home] { home.Button_Stats(); });
    IconButton(panel, "Button_Setting", Icon::SETTINGS, {440, 850}, 130, [&home] { home.Button_Setting(); });

    // The title over a small ladder of tiles: the game says what it is before Play.
    AddLabel(panel, "Title", "RUNGLE", {0, 520}, {1000, 200}, 170, INK, INK_DARK);
    AddLabel(panel, "Tagline", "Climb from word to word,<br>one letter at a time", {0, 350}, {900, 180}, 54, MUTED,
             MUTED_DARK);
    // The example obeys the rule it shows: one letter changes per rung.
    const char* ladder[] = {"COLD", "CORD", "WORD", "WARD", "WARM"};
    // Must equal the number of words in the ladder, and each word needs four letters, because the
    // loops index both without a check.
    constexpr int rungs = 5;
    GameObject& example = Box(panel, "Ladder", {0, 0}, {420, 520});
    for (int row = 0; row < rungs; ++row) {
        GameObject& rung = Box(example, "Rung" + std::to_string(row), {0, 200 - row * 92.0f}, {420, 84});
        for (int i = 0; i < 4; ++i) {
            // Four tiles centre on the rung at x = -141, -47, 47 and 141; a step of 94 leaves 10
            // between tiles 84 wide.
            GameObject& tile = Box(rung, "Tile" + std::to_string(i), {(i - 1.5f) * 94, 0}, {84, 84});
            // Rows 0 and 4, COLD and WARM, get the soft colour that sets the start and end words
            // apart from the steps between.
            const bool end = row == 0 || row == rungs - 1;
            Paint(tile, "tile", end ? SOFT : CARD, end ? SOFT_DARK : CARD_DARK);
            AddLabel(tile, "Letter", std::string(1, ladder[row][i]), {0, 0}, {84, 84}, 52, INK, INK_DARK);
        }
    }

    AccentButton(panel, "Button_PlayNow", "PLAY", {0, -420}, {620, 180}, [&home] { home.Button_PlayNow(); }, 88);
    // The slot of further modes holds the daily ladder.
    SoftButton(panel, "Button_Daily", "DAILY LADDER", {0, -640}, {620, 150}, [&home] { home.Button_Daily(); });
    panel.SetActive(false);
}

}  // namespace rungle
