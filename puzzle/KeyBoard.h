#pragma once
// KeyBoard: the container of the letter keys, by their letter, with the tutorial background that
// a lesson can lay behind them. Knows nothing of what the keys type.
#include <map>
#include <vector>

#include "platform/Component.h"

namespace rungle {

class GameObject;
class Rungle_Button;

class KeyBoard : public ComponentOf<KeyBoard> {
public:
    /// Every letter key. Not owned.
    std::vector<Rungle_Button*> listButton;
    /// The letter keys by letter, filled by Init.
    std::map<char, Rungle_Button*> buttonsDictionary;
    GameObject* tutBGObj = nullptr;

    /// Files every key under its letter; a letter that is there twice is logged, the first kept.
    void Init();
    void ShowTutBG();
    void HideTutBG();
    /// The key of a letter (either case); null when there is none.
    Rungle_Button* KeyFor(char letter) const;
};

}  // namespace rungle
