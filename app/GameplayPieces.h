#pragma once
// GameplayPieces: the pieces of the gameplay screen, built in one place for the game's gameplay
// panel (GameScreen) and the gameplay test scene (app/dev/GameplayScene) — the word board with its
// move counter and medal, the warning banner, the on-screen keyboard with the delete key and the
// desktop keys, and the submit key. Each caller places its own buttons around them and gives the
// handlers; the pieces take the one palette of UiKit and follow the look (dark mode, festive
// theme) as they are made. Knows nothing of prices, coins or which level is played.
#include <functional>
#include <string>

#include "platform/Math.h"

namespace rungle {

class Button;
class GameObject;
class Rungle_GameplayController;

/// Draws the board's pictures into the picture library once: the letter boxes of every look and
/// the three medals ("MedalGold", "MedalSilver", "MedalBronze"). Any scene showing a board calls it.
void AddGameplayPictures();
/// Draws the high-contrast look's pictures once: its letter boxes ("BoxCorrectContrast", ...) and
/// the borders of the tiles ("tile_ring", ...). Called after every other picture is in, so the
/// pictures of the usual looks keep their places in the atlas and draw the same pixels.
void AddContrastPictures();

/// The word board ("Board", filling `screen`): start word, scrolling chain, end word, move
/// counter and medal, wired to the puzzle as its uiItemManager.
void BuildBoard(GameObject& screen, Rungle_GameplayController& puzzle);
/// The warning banner ("Warning") over the move counter, under `parent` (the board, or the
/// screen it fills), wired to the puzzle; hidden until a word is refused.
void BuildWarning(GameObject& parent, Rungle_GameplayController& puzzle);
/// The letter keys and the delete key ("KeyBoard") under `screen`, and the desktop keyboard
/// (letters, Backspace; Enter once BuildSubmit has run). The keys call the puzzle's Instance.
/// Call after BuildBoard, whose window grows down to the keys.
void BuildKeyboard(GameObject& screen);
/// The submit key ("Button_Submit") calling `onClick`; faded with an ink caption while the word
/// is short of four letters (a tap still reaches `onClick`), and pressed by Enter. Becomes the
/// puzzle's buttonSubmit. Call after BuildKeyboard.
Button& BuildSubmit(GameObject& screen, Rungle_GameplayController& puzzle, Vec2 position, Vec2 size,
                    std::function<void()> onClick);
/// A key of the gameplay screen: a white tile (slate at night, frosted and pine in the festive
/// theme) with an ink caption ("Caption"), calling `onClick` when given.
Button& GameKey(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position, Vec2 size,
                std::function<void()> onClick = {});

}  // namespace rungle
