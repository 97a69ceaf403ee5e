// The main scene's panels on other screens: bars pinned to the canvas's edges and clear of a
// camera cut-out, popups left alone, the gameplay board hanging from the top and the keyboard standing on the bottom, and on a 9:16
// screen every rectangle where it was built.
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "app/ScreenLayout.h"
#include "app/UiKit.h"
#include "platform/Application.h"
#include "platform/ui/RectTransform.h"

namespace rungle::test {
namespace {

class ScreenLayoutTest : public EngineTest {
protected:
    ~ScreenLayoutTest() override { Application::SetScreen({1080, 1920}, {0, 0, 1080, 1920}); }

    /// A panel manager with a screen (a top button, a middle title, a bottom button, a board and
    /// a keyboard) and a popup whose card sits near the top.
    GameObject& Panels() {
        GameObject& canvas = Top("Canvas");
        canvas.AddComponent<RectTransform>().Stretch();
        GameObject& panels = ui::Fill(canvas, "PanelManager");
        GameObject& game = ui::Fill(panels, "GameUI");
        ui::Box(game, "Button_Home", {-460, 880}, {120, 120});
        ui::Box(game, "Title", {0, 300}, {600, 100});
        ui::Box(game, "Button_Submit", {0, -884}, {400, 130});
        ui::Box(game, "Board", {0, 0}, {1080, 1920});
        ui::Box(game, "KeyBoard", {0, -620}, {1080, 600});
        GameObject& popup = ui::Fill(panels, "MessageUI");
        ui::Fill(popup, "Cover");
        ui::Box(popup, "Card", {0, 800}, {800, 300});
        return panels;
    }
    static Rect At(GameObject& panels, const char* path) {
        return panels.Find(path)->GetComponent<RectTransform>()->WorldRect();
    }
};

TEST_F(ScreenLayoutTest, PlacesEachElementForTheScreen) {
    struct Case {
        Vec2 screen;
        Rect safe;
        Rect home, title, submit, board, keyboard, card;
    } cases[] = {
        // 9:16: nothing moves.
        {{1080, 1920}, {0, 0, 1080, 1920}, {20, 1780, 120, 120}, {240, 1210, 600, 100}, {340, 11, 400, 130},
         {0, 0, 1080, 1920}, {0, 40, 1080, 600}, {140, 1610, 800, 300}},
        // 9:20 with a 120 px cut-out: the top bar hangs 70 units lower under it (50 of grace), the
        // middle follows the panel's centre down 35, the board hangs from the top with the bar.
        {{1080, 2400}, {0, 0, 1080, 2280}, {20, 2190, 120, 120}, {240, 1415, 600, 100}, {340, 11, 400, 130},
         {0, 410, 1080, 1920}, {0, 40, 1080, 600}, {140, 1850, 800, 300}},
        // 3:4: a 1440-unit-wide canvas; the column keeps to its middle.
        {{1536, 2048}, {0, 0, 1536, 2048}, {200, 1780, 120, 120}, {420, 1210, 600, 100}, {520, 11, 400, 130},
         {180, 0, 1080, 1920}, {180, 40, 1080, 600}, {320, 1610, 800, 300}},
    };
    for (auto& c : cases) {
        Application::SetScreen(c.screen, c.safe);
        GameObject& panels = Panels();
        AdaptPanelsToScreen(panels);
        Frames(1);
        const char* at = c.screen.y == 2400 ? "9:20" : c.screen.x == 1536 ? "3:4" : "9:16";
        EXPECT_EQ(At(panels, "GameUI/Button_Home"), c.home) << at;
        EXPECT_EQ(At(panels, "GameUI/Title"), c.title) << at;
        EXPECT_EQ(At(panels, "GameUI/Button_Submit"), c.submit) << at;
        EXPECT_EQ(At(panels, "GameUI/Board"), c.board) << at;
        EXPECT_EQ(At(panels, "GameUI/KeyBoard"), c.keyboard) << at;
        EXPECT_EQ(At(panels, "MessageUI/Card"), c.card) << at;
        GameObject::Destroy(*panels.parent());
        Frames(1);
    }
}

}  // namespace
}  // namespace rungle::test
