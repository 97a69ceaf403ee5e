#include "app/MainScene.h"

#include "app/GameplayPieces.h"
#include "app/MainScreens.h"
#include "app/ScreenLayout.h"
#include "app/UiKit.h"
#include "data/AccessPrefs.h"
#include "data/CoinManage.h"
#include "data/FirstOpenController.h"
#include "data/PrefInfo.h"
#include "data/StatController.h"
#include "flow/Controller.h"
#include "flow/DailyLadder.h"
#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AddEffect.h"
#include "presentation/CoinAddEffectUI.h"
#include "presentation/EffectManager.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeArt.h"
#include "presentation/FocusRingTheme.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/LevelManager.h"
#include "puzzle/Rungle_GameplayController.h"
#include "screens/KeyRouter.h"
#include "screens/PanelManager.h"
#include "services/AppTrackingListenner.h"
#include "services/GameReviewController.h"
#include "services/LocalNotificationManager.h"

namespace rungle {

using namespace ui;

namespace {

/// The coin burst of granted rewards: a pool of coins over every panel, flying to the counter.
void BuildCoinAddEffect(GameObject& canvas) {
    // The coin is kept under its own holder, apart from the burst object, and the effect receives
    // only a pointer to it. The holder therefore has to stay in the scene as long as the effect
    // does.
    GameObject& templates = Box(canvas, "Templates", {0, 0}, {10, 10});
    GameObject& coin = Box(templates, "Coin", {0, 0}, {80, 80});
    auto& image = coin.AddComponent<Image>();
    image.SetPicture("coin");
    image.raycastTarget = false;
    coin.SetActive(false);  // a pool coin is free while inactive

    GameObject& burst = Box(canvas, "CoinAddEffectUI", {0, 0}, {10, 10});
    auto& effect = burst.AddComponent<CoinAddEffectUI>();
    effect.coinImage = &coin;
    effect.distanceSquareSpawn = 160;
}

/// The floating "+n" with a hint or skip icon that confirms a booster bought in the shop: a pill
/// that pops up over the bought item, rises and fades, with a small spray of sparkles. Each copy
/// hides itself 1.7 s after it plays.
void BuildEffectManager(GameObject& canvas) {
    GameObject& plus = Box(canvas, "AddCoinEffect", {0, 0}, {10, 10});
    // Switched off before its components are added, so the template stays inactive through the
    // rest of the set-up.
    plus.SetActive(false);
    auto& add = plus.AddComponent<AddEffect>();
    add.isAutoHide = true;

    GameObject& pill = Box(plus, "Pill", {0, 120}, {300, 130});
    Paint(pill, "pill", CARD, CARD_DARK);
    pill.AddComponent<CanvasGroup>();
    // The three tracks overlap: the pill grows from half to full size in the first 0.25 s, climbs
    // 130 units at an even pace over the whole 1.6 s, and stays opaque until 1.1 s before fading
    // over the last 0.5 s. It has vanished by 1.6 s, just ahead of the hiding at 1.7 s, so a
    // longer clip would be cut off.
    AnimationClip rise = AnimationClip::Make("Rise", 1.6f);
    rise.position = {{0, {0, -40}}, {1.6f, {0, 90}, Ease::Linear}};
    rise.scale = {{0, {0.5f, 0.5f}}, {0.25f, {1, 1}, Ease::OutBack}};
    rise.alpha = {{0, 1}, {1.1f, 1}, {1.6f, 0}};
    auto& anim = pill.AddComponent<Animator>();
    anim.AddState({"Rise", rise, ""});
    anim.defaultState = "Rise";
    Text& text = AddLabel(pill, "Text_Add", "+1", {0, 0}, {300, 130}, 84, ACCENT, 0x8FB3FF);
    text.SetSprites({"badge_hint", "badge_skip"});
    add.textHint = &text;

    auto& sparkles = Box(plus, "Sparkles", {0, 0}, {10, 10}).AddComponent<ParticleSystem>();
    sparkles.SetPictures({"star", "circle"});
    sparkles.colors = {Color::Hex(0xF5B700), Color::Hex(ACCENT)};
    // One burst of 14 at time 0. With a lifetime of 0.9 s the sparkles are gone well before the
    // copy hides.
    sparkles.bursts = {{0, 14}};
    sparkles.speedMin = 250;
    sparkles.speedMax = 550;
    sparkles.spreadDeg = 160;
    sparkles.gravity = 900;
    sparkles.lifetimeSec = 0.9f;
    // Becoming active must not set off the spray by itself; the effect gets the system in its list
    // below.
    sparkles.playOnEnable = false;
    add.listParticle = {&sparkles};

    canvas.AddChild("EffectManager").AddComponent<EffectManager>().AddCoinEffect = &add;
}

}  // namespace

void BuildMainScene(Scene& scene) {
    AddGameplayPictures();
    ThemeArt::Register();
    AddContrastPictures();
    scene.AddObject("Controller").AddComponent<Controller>().isTest = Application::SceneValue("isTest", "0") == "1";
    // Stands in for the system's reduced-motion wish where there is no browser to ask.
    if (Application::SceneValue("systemReducedMotion", "0") == "1") AccessPrefs::SetSystemReducedMotion(true);

    GameObject& flow = scene.AddObject("GameController");
    auto& levels = flow.AddChild("LevelManager").AddComponent<LevelManager>();
    auto& game = flow.AddComponent<GameController>();
    game.levelManager = &levels;
    game.timeWaitShowWin = 0.5f;

    // The puzzle must be the manager's first child: the flow's calls go to the first controller.
    GameObject& manager = scene.AddObject("GamePlayManager");
    auto& puzzle = manager.AddChild("Rungle").AddComponent<Rungle_GameplayController>();
    levels.puzzle = &puzzle;

    scene.AddObject("StatController").AddComponent<StatController>();
    scene.AddObject("DailyLadder").AddComponent<DailyLadder>();
    scene.AddObject("CoinManage").AddComponent<CoinManage>();
    scene.AddObject("PrefInfo").AddComponent<PrefInfo>();
    scene.AddObject("FirstOpenController").AddComponent<FirstOpenController>();
    scene.AddObject("SoundManager").AddComponent<SoundManager>();
    GameObject& looks = scene.AddObject("ThemeHandler");
    looks.AddComponent<ThemeHandler>();
    looks.AddComponent<FocusRingTheme>();
    scene.AddObject("GameReviewController").AddComponent<GameReviewController>();
    scene.AddObject("AppTrackingListenner").AddComponent<AppTrackingListenner>();
    // Call-backs for a player who put the game away: 2 hours, then 1, 3, 5, 7, 14, 21, 28 days.
    scene.AddObject("LocalNotificationManager").AddComponent<LocalNotificationManager>().notiTexts = {
        "Your ladder is waiting. One letter at a time!",
        "A fresh word ladder is ready for you.",
        "Can you climb today's ladder in the fewest moves?",
        "Your streak misses you. Come back and solve a ladder!",
        "New ladders are waiting. Keep your mind sharp!",
        "It's been a while! A quick ladder takes a minute.",
        "Your coins are waiting. Win a level and earn more!",
        "We kept your place. Jump back into Rungle!",
    };

    GameObject& canvas = scene.AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    Paint(canvas, "white", PAPER, PAPER_DARK);

    GameObject& panels = Fill(canvas, "PanelManager");
    BuildHomeUI(panels);
    BuildGameUI(panels, puzzle);
    if (GameObject* title = panels.Find("GameUI/LevelTitle")) levels.levelText.push_back(title->GetComponent<Text>());
    BuildWinUI(panels);
    BuildDailyUI(panels);
    BuildStatsUI(panels);
    BuildSettingUI(panels);
    BuildAccessibilityUI(panels);
    BuildCongratulationUI(panels);
    BuildHowtoplayUI(panels);
    BuildSkipLadderUI(panels);
    BuildRewindUI(panels);
    BuildShopGemUI(panels);
    BuildNotEnoughCoinPanel(panels);
    // Last, so a note from anywhere ("Ads not available" from the shop or the offer) shows over it.
    BuildMessageUI(panels);
    AdaptPanelsToScreen(panels);
    panels.AddComponent<PanelManager>().openOnStart = Application::SceneValue("openPanel", "");
    panels.AddComponent<KeyRouter>();
    BuildEffectManager(canvas);
    BuildCoinAddEffect(canvas);

    manager.AddComponent<GamePlayManager>();
}

}  // namespace rungle
