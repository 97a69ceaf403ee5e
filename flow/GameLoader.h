#pragma once
// GameLoader: drives the loading scene. Animates the "Loading" text and the progress bar while the
// main scene loads in the background with its activation held back, and lets it in once the word
// list is ready or the scene load itself took long. Its object survives the change of scene and
// removes itself once the main scene is in. A word list that cannot be used (missing, not text,
// no words) stops it on "Word list damaged": no level could be finished with it.
// Knows nothing of what the main scene holds.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/ui/ITextLabel.h"

namespace rungle {

class Image;

class GameLoader : public ComponentOf<GameLoader> {
public:
    /// True once the main scene has been allowed to activate. Cleared on engine shutdown.
    static inline bool isLoadingDone = false;
    /// What the advertisements wait for before showing: true once the main scene is in, and in a
    /// run that has no loading scene at all (nothing holds them back).
    static bool IsLoadingDone() { return isLoadingDone || !started_; }
    /// Forgets this run's loading (engine shutdown).
    static void ResetRun() {
        isLoadingDone = false;
        started_ = false;
    }

    /// Set in the scene; either may be null.
    ITextLabel* text = nullptr;
    Image* loadingBar = nullptr;
    /// Scene loaded behind the loading screen.
    std::string mainScene = "Main";
    /// Times the wait was extended by 3 s for the word list.
    int count = 0;
    /// Seconds of game time from the loader's start during which the word list counts as still
    /// loading, whatever its thread has done, so a test can drive the wait for a slow list. 0 in play.
    float wordListHoldSec = 0;

    void LoadScene() { StartCoroutine(LoadSceneIE()); }
    void LoadScene(bool isOnlineMode) {
        (void)isOnlineMode;
        LoadScene();
    }
    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    Sequence LoadingTextIE();
    Sequence LoadSceneIE();
    void SetFill(float fill);
    /// The word list is loaded and not held back.
    bool WordsReady() const;

    /// Shown in place of "Loading" when the word list cannot be used.
    static constexpr const char* kWordListError = "Word list damaged";
    /// The word list turned out unusable: the text shows kWordListError and the game stays here.
    bool wordListBroken_ = false;
    double startSec_ = 0;
    /// A loader started in this run. Cleared on engine shutdown.
    static inline bool started_ = false;
};

}  // namespace rungle
