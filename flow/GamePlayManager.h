#pragma once
// GamePlayManager: finds the gameplay controllers among its object's children when it wakes,
// initialises them, keeps the first as the current one and forwards the flow's calls to it.
// Knows nothing of what a controller plays.
#include <string>
#include <vector>

#include "flow/GameplayControllerAbstract.h"
#include "platform/Component.h"

namespace rungle {

class GamePlayManager : public ComponentOf<GamePlayManager> {
public:
    /// Set when a manager wakes (a second one is logged and replaces the first); cleared when it
    /// is destroyed and on engine shutdown.
    static inline GamePlayManager* Instance = nullptr;

    /// One entry per child, in child order; null for a child without a controller.
    std::vector<GameplayControllerAbstract*> listGameplayController;

    GameplayControllerAbstract* currentGameplayController() const { return current_; }

    void OnPause();
    void OnUnPause();
    void Clear();
    void Replay();
    void Skip();
    void SetupLevel(int level);
    /// The current controller plays a day's ladder (GameplayControllerAbstract::SetupDaily).
    void SetupDaily(const Rungle_LevelData& ladder, const std::string& playedPath, int day);
    /// The current controller goes home and the music fades back to 0.9 over 1 s; then the
    /// level flow clears, whether or not there was a controller.
    void BackToHome();
    /// True when an interface element lies under the current pointer position.
    static bool IsPointerOverUIObject();
    /// Does nothing: the current controller is chosen when the manager wakes.
    void SetGamePlayController(GameplayControllerAbstract* controller) { (void)controller; }

    GamePlayManager() = default;
    /// A copy finds its own controllers when it wakes.
    GamePlayManager(const GamePlayManager& o) : ComponentOf(o) {}

protected:
    void Awake() override { Init(); }

private:
    void Init();
    GameplayControllerAbstract* current_ = nullptr;
};

}  // namespace rungle
