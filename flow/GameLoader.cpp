#include "flow/GameLoader.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "puzzle/WordController_Custom.h"

namespace rungle {
namespace {

const bool kGameLoaderResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { GameLoader::ResetRun(); });
    return true;
}();

bool WordsLoaded() { return WordController_Custom::isLoaded.load(std::memory_order_acquire); }

/// Why the loaded word list cannot be used; empty while it loads and when it is sound.
std::string WordListProblem() {
    auto* words = WordController_Custom::Instance;
    return words ? words->Problem() : std::string();
}

}  // namespace

void GameLoader::Start() {
    startSec_ = Time::time();
    started_ = true;
    StartCoroutine(LoadingTextIE());
    StartCoroutine(LoadSceneIE());
    GameObject* self = &gameObject();
    Engine::Current().AtEndOfFrame([self] { self->DontDestroyOnLoad(); });
}

bool GameLoader::WordsReady() const { return WordsLoaded() && Time::time() - startSec_ >= wordListHoldSec; }

void GameLoader::SetFill(float fill) {
    if (loadingBar) loadingBar->fillAmount = fill;
}

Sequence GameLoader::LoadingTextIE() {
    static const char* const kFrames[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    for (;;) {
        for (const char* frame : kFrames) {
            if (wordListBroken_) co_return;
            if (text) text->SetText(frame);
            co_await WaitSeconds(0.15f);
        }
    }
}

Sequence GameLoader::LoadSceneIE() {
    co_await WaitSeconds(0.3f);
    std::shared_ptr<AsyncOperation> load = Engine::Current().LoadSceneAsync(mainScene);
    load->allowSceneActivation = false;
    float timerSec = 0;
    SetFill(0);
    while (load->progress() < 0.9f) {
        SetFill(load->progress());
        timerSec += Time::deltaTime();
        co_await NextFrame();
    }
    // The second phase lasts until 2 s after the load began; a load that took longer skips it.
    float targetSec = 2 - timerSec;
    timerSec = 0;
    while (timerSec < targetSec) {
        SetFill(0.45f + 0.55f * timerSec / targetSec);
        timerSec += Time::deltaTime();
        if (WordsReady() && count > 0) timerSec = targetSec;
        co_await NextFrame();
        if (timerSec >= targetSec && !WordsReady()) {
            timerSec = targetSec - 3;
            ++count;
        }
    }
    if (const std::string problem = WordListProblem(); !problem.empty()) {
        // No level could be finished with this list: say so here instead of letting the game in.
        wordListBroken_ = true;
        if (text) text->SetText(kWordListError);
        Log::Error(Format("loader: the word list is %s; the game stays on the loading screen (reinstall it)",
                          problem.c_str()));
        co_return;
    }
    SetFill(1);
    co_await WaitSeconds(0.3f);
    load->allowSceneActivation = true;
    isLoadingDone = true;
    Log::Info(Format("loader: main scene let in (word list waits: %d)", count));
    // The loading screen has done its work once the main scene is in.
    auto activated = [load] { return load->isDone(); };  // named: see Until
    co_await Until(activated);
    GameObject::Destroy(gameObject());
}

void GameLoader::Describe(nlohmann::json& out) const {
    out["count"] = count;
    out["isLoadingDone"] = isLoadingDone;
    out["wordListBroken"] = wordListBroken_;
}

}  // namespace rungle
