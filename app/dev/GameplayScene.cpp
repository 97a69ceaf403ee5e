#include "app/dev/GameplayScene.h"

#include <string>

#include "app/GameplayPieces.h"
#include "app/UiKit.h"
#include "data/StatController.h"
#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/LevelManager.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/WordController_Custom.h"
#include "services/FireBaseManager.h"

namespace rungle {

void GameplayStarter::Update() {
    if (started_) return;
    if (!WordController_Custom::isLoaded.load(std::memory_order_acquire) || !LevelManager::Instance) {
        Engine::Current().RequestFrame(FrameWait::Now());  // a wait of a few frames
        return;
    }
    started_ = true;
    if (GameController::Instance) GameController::Instance->currentLevel = level;
    (void)LevelManager::Instance->SetUp(level, 0);
}

void BuildGameplayScene(Scene& scene) {
    AddGameplayPictures();
    AddContrastPictures();
    GameObject& services = scene.AddObject("Services");
    auto& words = services.AddChild("Words").AddComponent<WordController_Custom>();
    words.fileName = "words/accepted";
    words.loadOnThread = false;  // in frame slices: the level starts in the same frame on every run
    services.AddChild("Flow").AddComponent<GameController>();
    auto& levels = services.AddChild("Levels").AddComponent<LevelManager>();
    services.AddChild("Stats").AddComponent<StatController>();
    services.AddChild("Analytics").AddComponent<FireBaseManager>();
    services.AddChild("Sound").AddComponent<SoundManager>();
    services.AddChild("Theme").AddComponent<ThemeHandler>();

    GameObject& canvas = scene.AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    auto& paper = canvas.AddComponent<Image>();
    paper.SetPicture("white");
    paper.color = Color::Hex(ui::PAPER);
    paper.raycastTarget = false;
    GameObject& screen = ui::Box(canvas, "GameUI", {0, 0}, {1080, 1920});

    GameObject& manager = scene.AddObject("GamePlayManager");
    auto& puzzle = manager.AddChild("Rungle").AddComponent<Rungle_GameplayController>();
    levels.puzzle = &puzzle;
    puzzle.gameplayScreen = &screen;
    // The gameplay screen's pieces with handlers of this scene: Submit, a free hint, and a replay
    // at any time, so one script can play a level several ways (the game's screen pays for hints
    // and replays through the level flow, which refuses once the level is won).
    BuildBoard(screen, puzzle);
    BuildKeyboard(screen);
    BuildSubmit(screen, puzzle, {0, -900}, {420, 130}, [] {
        if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->OnSubmitClick();
    });
    GameKey(screen, "Button_Hint", "HINT", {420, -900}, {200, 130}, [] {
        if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->Hint();
    });
    GameKey(screen, "Button_Replay", "AGAIN", {-420, -900}, {200, 130}, [] {
        if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->Replay();
    });
    BuildWarning(screen, puzzle);
    manager.AddComponent<GamePlayManager>();

    auto& starter = scene.AddObject("Starter").AddComponent<GameplayStarter>();
    starter.level = std::stoi(Application::SceneValue("level", "1"));
}

}  // namespace rungle
