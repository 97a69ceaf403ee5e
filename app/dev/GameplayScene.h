#pragma once
// GameplayScene: one level of the puzzle, played for real — the board (start word, scrolling
// chain, end word, move counter and medal), the warning banner, the on-screen keyboard with the
// delete and submit keys, and the desktop keyboard. Plays the level given by the scene value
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

/// Draws the board's pictures into the picture library once: the letter boxes of every look and
/// the three medals ("MedalGold", "MedalSilver", "MedalBronze"). Any scene showing a board calls it.
void AddGameplayPictures();

class GameObject;
class Rungle_GameplayController;

void BuildGameplayScene(Scene& scene);

// The pieces of the gameplay screen, shared with the main scene's gameplay panel.
/// The word board under `screen`, wired to the puzzle.
void BuildBoard(GameObject& screen, Rungle_GameplayController& puzzle);
/// The keyboard, the submit and hint keys and the desktop keys under `screen`, wired to the puzzle.
void BuildKeyboard(GameObject& screen, Rungle_GameplayController& puzzle);

}  // namespace rungle
