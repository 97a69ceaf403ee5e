#pragma once
// GameplayScene: a development scene playing one level of the puzzle for real — the gameplay
// screen's pieces (GameplayPieces: board, warning, keyboard, submit) with a free hint and a replay
// at any time, and none of the game's other screens. Plays the level given by the scene value
// "level" (default 1); a stand-in for the level flow starts it once the word list is loaded.
#include "platform/Component.h"
#include "platform/Scene.h"

namespace rungle {

/// Starts the chosen level once the word list is in: what the level flow's Play will do.
class GameplayStarter : public ComponentOf<GameplayStarter> {
public:
    int level = 1;

protected:
    void Update() override;

private:
    bool started_ = false;
};

void BuildGameplayScene(Scene& scene);

}  // namespace rungle
