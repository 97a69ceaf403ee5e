#pragma once
// GameController: the level flow — which level is played and what happens when it ends. For now
// it only holds the level in play and notes the end of a level in the log; choosing, unlocking
// and the win sequence come with the level flow issue. Knows nothing of the puzzle's rules.
#include "data/GameMode.h"
#include "platform/Component.h"

namespace rungle {

class GameController : public ComponentOf<GameController> {
public:
    /// Set when the first controller wakes; cleared when it is destroyed and on engine shutdown.
    static inline GameController* Instance = nullptr;

    /// Level being played; -1 when none.
    int currentLevel = -1;
    GameMode currentMode = GameMode::Rungle;

    /// The level in play is won.
    void FinishLevel();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rungle
