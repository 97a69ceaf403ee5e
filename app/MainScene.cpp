#include "app/MainScene.h"

#include "app/GameplayScene.h"
#include "app/MainScreens.h"
#include "app/ScreenLayout.h"
#include "app/UiKit.h"
#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "data/StatController.h"
#include "flow/Controller.h"
#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/LevelManager.h"
#include "puzzle/Rungle_GameplayController.h"
#include "screens/CoinFly.h"
#include "screens/PanelManager.h"
#include "services/AppTrackingListenner.h"
#include "services/GameReviewController.h"

namespace rungle {

using namespace ui;

namespace {

void BuildCoinFly(GameObject& canvas) {
    GameObject& effect = Fill(canvas, "CoinAddEffectUI");
    auto& fly = effect.AddComponent<CoinFly>();
    for (int i = 0; i < 9; ++i) {
        GameObject& coin = Box(effect, "Coin", {0, 0}, {80, 80});
        auto& image = coin.AddComponent<Image>();
        image.SetPicture("coin");
        image.raycastTarget = false;
        coin.SetActive(false);
        fly.coins.push_back(&coin);
    }
}

}  // namespace

void BuildMainScene(Scene& scene) {
    AddGameplayPictures();
    scene.AddObject("Controller").AddComponent<Controller>().isTest = Application::SceneValue("isTest", "0") == "1";

    GameObject& flow = scene.AddObject("GameController");
    auto& levels = flow.AddChild("LevelManager").AddComponent<LevelManager>();
    auto& game = flow.AddComponent<GameController>();
    game.levelManager = &levels;
    game.timeWaitShowWin = 0.5f;

    // The puzzle must be the manager's first child: the flow's calls go to the first controller.
    GameObject& manager = scene.AddObject("GamePlayManager");
    auto& puzzle = manager.AddChild("Rungle").AddComponent<Rungle_GameplayController>();

    scene.AddObject("StatController").AddComponent<StatController>();
    scene.AddObject("CoinManage").AddComponent<CoinManage>();
    scene.AddObject("PrefInfo").AddComponent<PrefInfo>();
    scene.AddObject("SoundManager").AddComponent<SoundManager>();
    scene.AddObject("ThemeHandler").AddComponent<ThemeHandler>();
    scene.AddObject("GameReviewController").AddComponent<GameReviewController>();
    scene.AddObject("AppTrackingListenner").AddComponent<AppTrackingListenner>();

    GameObject& canvas = scene.AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    Paint(canvas, "white", PAPER, PAPER_DARK);

    GameObject& panels = Fill(canvas, "PanelManager");
    BuildHomeUI(panels);
    BuildGameUI(panels, puzzle);
    BuildWinUI(panels);
    BuildSettingUI(panels);
    BuildMessageUI(panels);
    BuildCongratulationUI(panels);
    BuildHowtoplayUI(panels);
    BuildShopGemUI(panels);
    BuildNotEnoughCoinPanel(panels);
    AdaptPanelsToScreen(panels);
    panels.AddComponent<PanelManager>().openOnStart = Application::SceneValue("openPanel", "");
    BuildCoinFly(canvas);

    manager.AddComponent<GamePlayManager>();
}

}  // namespace rungle
