#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/CongratulationUI.h"
#include "screens/HowtoplayUI.h"
#include "screens/LadderDemo.h"
#include "screens/MessageUI.h"

namespace rungle {

using namespace ui;

void BuildMessageUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "MessageUI");
    auto& message = panel.AddComponent<MessageUI>();
    GameObject& card = PopupCard(panel, {820, 620});
    // Grown, it keeps clear of the close button its rectangle reaches under.
    Text& messageTitle = AddLabel(card, "Title", "MESSAGE", {0, 200}, {600, 120}, 80);
    messageTitle.grownInset.x = 50;
    message.tittle_TMP = &messageTitle;
    message.message_TMP = &AddLabel(card, "Message", "", {0, 30}, {720, 200}, 56, MUTED, MUTED_DARK);
    IconButton(card, "Button_Close", Icon::CLOSE, {320, 220}, 120, [&message] { message.Button_Close(); });
    AccentButton(card, "Button_Ok", "OK", {0, -190}, {460, 150}, [&message] { message.Button_Ok(); });
    panel.SetActive(false);
}

void BuildCongratulationUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "CongratulationUI");
    auto& congrats = panel.AddComponent<CongratulationUI>();
    GameObject& card = PopupCard(panel, {900, 1100});
    GameObject& medal = Box(card, "Medal", {0, 360}, {220, 220});
    // White in both modes, so the medal looks the same in light and dark.
    Paint(medal, "MedalGold", 0xFFFFFF, 0xFFFFFF);
    AddLabel(card, "Title", "CONGRATULATIONS!", {0, 170}, {860, 120}, 78);
    congrats.messageText = &AddLabel(card, "Message", "You have climbed every ladder.<br>New ladders are waiting.",
                                     {0, 10}, {800, 180}, 52, MUTED, MUTED_DARK);
    Button& play = AccentButton(card, "Button_Play", "", {0, -210}, {640, 190}, [&congrats] { congrats.Button_Play(); });
    // Relies on AccentButton giving the button a child named "Text" with a Text component, since
    // the result is used at once. The caption is fetched this way because its size has to change
    // and the component needs a pointer to it.
    Text& caption = *play.gameObject().Find("Text")->GetComponent<Text>();
    caption.SetText("PLAY RANDOM");
    caption.fontSize = 48;  // "PLAY UNFINISHED LEVELS" on one line
    congrats.buttonPlayText = &caption;
    SoftButton(card, "Button_Home", "HOME", {0, -420}, {640, 140}, [&congrats] { congrats.Button_Home(); });
    panel.SetActive(false);
}

namespace {

/// One line of the popup's key to the board: a sample in the board's look, then what it means.
GameObject& LegendLine(GameObject& card, const std::string& name, float y, const std::string& text) {
    // The text covers x -260 to 420, which keeps the left end free for a sample centred at -360: a
    // 100-wide box ends at -310 and the 150-wide key at -285.
    GameObject& line = Box(card, name, {0, y}, {860, 120});
    AddLabel(line, "Text", text, {80, 0}, {680, 120}, 40, MUTED, MUTED_DARK);
    return line;
}

}  // namespace

void BuildHowtoplayUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "HowtoplayUI");
    auto& howto = panel.AddComponent<HowtoplayUI>();
    PopupAnimator(panel);
    GameObject& card = PopupCard(panel, {940, 1640}, {0, 20});
    AddLabel(card, "Title", "HOW TO PLAY", {0, 710}, {800, 120}, 84);
    AddLabel(card, "Rules",
             "Turn the top word into the bottom word,<br>changing exactly one letter per row;<br>every row must be "
             "a real word.",
             {0, 555}, {880, 200}, 44, MUTED, MUTED_DARK);

    // The example ladder types itself row by row in the board's own box looks (the demo asks the
    // board for them, in the current mode).
    constexpr float kBox = 100, kStep = 112;
    // The ladder and the key sit on an inset of the page colour, as the board's rows do in play.
    GameObject& inset = Box(card, "Board", {0, 15}, {880, 850});
    Paint(inset, "tile", PAPER, PAPER_DARK);
    GameObject& ladder = Box(card, "Ladder", {0, 150}, {4 * kStep, 5 * kStep});
    auto& demo = ladder.AddComponent<LadderDemo>();
    for (size_t row = 0; row < demo.words.size(); ++row) {
        demo.letters.emplace_back();
        demo.boxes.emplace_back();
        GameObject& rowObj = Box(ladder, "Row" + std::to_string(row), {0, 2 * kStep - float(row) * kStep}, {4 * kStep, kBox});
        for (int i = 0; i < 4; ++i) {
            GameObject& box = Box(rowObj, "Box" + std::to_string(i), {(i - 1.5f) * kStep, 0}, {kBox, kBox});
            auto& image = box.AddComponent<Image>();
            image.SetPicture("BoxDefault");
            image.raycastTarget = false;
            demo.boxes.back().push_back(&image);
            demo.letters.back().push_back(&AddLabel(box, "Letter", "", {0, 0}, {kBox, kBox}, 62, INK, INK));
        }
    }

    // What the board's marks and the delete key do, each beside a sample of the real thing.
    GameObject& marks = LegendLine(card, "LegendMatched", -205,
                                   "Green: this letter already stands<br>where the bottom word has it.");
    GameObject& mark = Box(marks, "Sample", {-360, 0}, {kBox, kBox});
    Paint(mark, "tile", 0x3FA66B, 0x3FA66B);  // the board's green of a letter in place
    AddLabel(mark, "Letter", "R", {0, 0}, {kBox, kBox}, 62, 0xFFFFFF, 0xFFFFFF);
    GameObject& undo = LegendLine(card, "LegendDelete", -335, "DEL on an empty row takes<br>your last word back.");
    GameObject& key = Box(undo, "Sample", {-360, 0}, {150, kBox});
    Paint(key, "tile", CARD, CARD_DARK);  // a key of the keyboard
    AddLabel(key, "Letter", "DEL", {0, 0}, {150, kBox}, 48);
    AddLabel(card, "Tip", "Stuck? A hint plays the next word.<br>Fewest moves earn the gold medal.", {0, -480},
             {860, 120}, 40, MUTED, MUTED_DARK);
    AccentButton(card, "Button_Close", "GOT IT", {0, -680}, {560, 160}, [&howto] { howto.Button_Close(); });
    panel.SetActive(false);
}

}  // namespace rungle
