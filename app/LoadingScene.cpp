#include "app/LoadingScene.h"

#include "app/SurviveSceneChange.h"
#include "app/UiKit.h"
#include "flow/GameLoader.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "puzzle/WordController_Custom.h"
#include "services/ServicesTree.h"

namespace rungle {

using namespace ui;

void BuildLoadingScene(Scene& scene) {
    GameObject& loader = scene.AddObject("GameLoader");
    loader.AddComponent<RectTransform>().Stretch();
    auto& load = loader.AddComponent<GameLoader>();
    auto& paper = loader.AddComponent<Image>();
    paper.SetPicture("white");
    paper.color = Color::Hex(PAPER);
    AddLabel(loader, "Title", "RUNGLE", {0, 200}, {1000, 220}, 170, INK, INK);
    load.text = &AddLabel(loader, "Text", "Loading", {0, -420}, {600, 100}, 60, MUTED, MUTED);
    GameObject& track = Box(loader, "BarTrack", {0, -540}, {720, 44});
    Paint(track, "pill", SOFT, SOFT);
    GameObject& fill = Box(track, "LoadingBar", {0, 0}, {720, 44});
    Image& bar = Paint(fill, "pill", ACCENT, ACCENT);
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0;
    load.loadingBar = &bar;

    GameObject& words = scene.AddObject("WordController");
    words.AddComponent<SurviveSceneChange>();
    words.AddComponent<WordController_Custom>().fileName = "words/accepted";

    BuildServicesTree(scene);
}

}  // namespace rungle
