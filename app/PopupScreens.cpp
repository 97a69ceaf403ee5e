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
    message.tittle_TMP = &AddLabel(card, "Title", "MESSAGE", {0, 200}, {600, 120}, 80);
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
    Paint(medal, "MedalGold", 0xFFFFFF, 0xFFFFFF);
    AddLabel(card, "Title", "CONGRATULATIONS!", {0, 170}, {860, 120}, 78);
    congrats.messageText = &AddLabel(card, "Message", "You have climbed every ladder.<br>New ladders are waiting.",
                                     {0, 10}, {800, 180}, 52, MUTED, MUTED_DARK);
    Button& play = AccentButton(card, "Button_Play", "", {0, -210}, {640, 190}, [&congrats] { congrats.Button_Play(); });
    Text& caption = *play.gameObject().Find("Text")->GetComponent<Text>();
    caption.SetText("PLAY RANDOM");
    caption.fontSize = 60;
    congrats.buttonPlayText = &caption;
    SoftButton(card, "Button_Home", "HOME", {0, -420}, {640, 140}, [&congrats] { congrats.Button_Home(); });
    panel.SetActive(false);
}

void BuildHowtoplayUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "HowtoplayUI");
    auto& howto = panel.AddComponent<HowtoplayUI>();
    PopupAnimator(panel);
    GameObject& card = PopupCard(panel, {940, 1640}, {0, 20});
    AddLabel(card, "Title", "HOW TO PLAY", {0, 710}, {800, 120}, 84);
    AddLabel(card, "Rules",
             "Turn the top word into the bottom word,<br>changing exactly one letter per row;<br>every row must be "
             "a real word.",
             {0, 550}, {880, 220}, 44, MUTED, MUTED_DARK);

    // The example ladder types itself row by row; the changed letter lights up.
    GameObject& ladder = Box(card, "Ladder", {0, 40}, {520, 660});
    auto& demo = ladder.AddComponent<LadderDemo>();
    demo.boxColor = Color::Hex(SOFT);  // the card is white: the boxes must show on it
    demo.changedColor = Color::Hex(0xCFE0FF);
    demo.doneColor = Color::Hex(0xBFE6CD);
    for (size_t row = 0; row < demo.words.size(); ++row) {
        demo.letters.emplace_back();
        demo.boxes.emplace_back();
        for (int i = 0; i < 4; ++i) {
            GameObject& box = Box(ladder, "Box", {(i - 1.5f) * 118, 260 - float(row) * 130}, {106, 106});
            auto& image = box.AddComponent<Image>();
            image.SetPicture("tile");
            image.raycastTarget = false;
            demo.boxes.back().push_back(&image);
            Text& letter = AddLabel(box, "Letter", "", {0, 0}, {106, 106}, 64, INK, INK);
            demo.letters.back().push_back(&letter);
        }
    }
    AddLabel(card, "Tip", "Stuck? A hint plays the next word.<br>Fewest moves earn the gold medal.", {0, -460},
             {860, 160}, 44, MUTED, MUTED_DARK);
    AccentButton(card, "Button_Close", "GOT IT", {0, -680}, {560, 160}, [&howto] { howto.Button_Close(); });
    panel.SetActive(false);
}

}  // namespace rungle
