#pragma once
// GameplayControllerAbstract: the hooks through which the game flow drives one kind of gameplay.
// A controller overrides what it needs; Win reports to the level flow. Knows nothing of any
// particular puzzle.
#include "platform/Component.h"

namespace rungle {

class GameplayControllerAbstract : public Component {
public:
    virtual void Init() = 0;
    virtual void SetupLevel(int level) { (void)level; }
    virtual void OnPlay() = 0;
    virtual void Replay() = 0;
    /// Tells the level flow the level is won (GameController::FinishLevel).
    virtual void Win();
    virtual void Lose() {}
    virtual void OnBackHome() = 0;
    virtual void OnPaused() {}
    virtual void OnUnPaused() {}
};

}  // namespace rungle
