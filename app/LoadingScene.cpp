#include "app/LoadingScene.h"

#include <cstdlib>
#include <string>

#include "app/SurviveSceneChange.h"
#include "app/UiKit.h"
#include "data/AccessPrefs.h"
#include "flow/GameLoader.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/TextSizeHandler.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/WordController_Custom.h"
#include "services/ServicesTree.h"

namespace rungle {

using namespace ui;

namespace {

/// A scene value in seconds; 0 (logged) when it is not a number of seconds.
float SceneSeconds(const char* name) {
    const std::string text = Application::SceneValue(name, "0");
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value >= 0)) {
        Log::Error(Format("loading scene: %s=%s is not a number of seconds; using 0", name, text.c_str()));
        return 0;
    }
    return value;
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
    GameObject& loader = scene.AddObject("GameLoader");
    loader.AddComponent<RectTransform>().Stretch();
    auto& load = loader.AddComponent<GameLoader>();
    load.wordListHoldSec = SceneSeconds("wordListHoldSec");
    // No theme switcher exists yet: the stored mode and contrast pick the colours, so a player in
    // dark mode gets no white flash at every start, and one in high contrast no faint text.
    const bool dark = Prefs::GetInt(ThemeHandler::MODE_KEY, 0) == 1;
    const bool contrast = AccessPrefs::HighContrast();
    auto pick = [dark, contrast](unsigned light, unsigned darkColour) {
        const unsigned colour = dark ? darkColour : light;
        return contrast ? HighContrast(colour) : colour;
    };
    auto& paper = loader.AddComponent<Image>();
    paper.SetPicture("white");
    paper.color = Color::Hex(pick(PAPER, PAPER_DARK));
    const unsigned ink = pick(INK, INK_DARK), muted = pick(MUTED, MUTED_DARK), soft = pick(SOFT, SOFT_DARK);
    AddLabel(loader, "Title", "RUNGLE", {0, 200}, {1000, 220}, 170, ink, ink);
    load.text = &AddLabel(loader, "Text", "Loading", {0, -420}, {600, 100}, 60, muted, muted);
    GameObject& track = Box(loader, "BarTrack", {0, -540}, {720, 44});
    Paint(track, "pill", soft, soft);
    GameObject& fill = Box(track, "LoadingBar", {0, 0}, {720, 44});
    Image& bar = Paint(fill, "pill", ACCENT, ACCENT);
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0;
    load.loadingBar = &bar;

    // Before the first label is drawn, so the loading screen already has the player's text size.
    GameObject& textSize = scene.AddObject("TextSizeHandler");
    textSize.AddComponent<SurviveSceneChange>();
    textSize.AddComponent<TextSizeHandler>();

    GameObject& words = scene.AddObject("WordController");
    words.AddComponent<SurviveSceneChange>();
    auto& list = words.AddComponent<WordController_Custom>();
    list.fileName = "words/accepted";
    // The headless driver's time is virtual: a loader thread would finish after a number of
    // frames that depends on the machine, so there the list fills in frame slices instead.
    if (Application::isHeadless()) list.loadOnThread = false;

    BuildServicesTree(scene);
}

}  // namespace rungle
