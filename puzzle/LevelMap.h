#pragma once
// LevelMap: a scene object for one level with hooks a level may override (show a hint, win, lose,
// check). The base records its state and shows or hides its object. Knows nothing of the puzzle.
#include "platform/Component.h"

namespace rungle {

class LevelMap : public ComponentOf<LevelMap> {
public:
    /// -1 until SetUp.
    int level = -1;
    bool isFinished = false;
    bool isLevelBonus = false;

    virtual void ShowHint() {}
    virtual void Init() { isInit = true; }
    virtual void Win() { isFinished = true; }
    virtual void Lose() { isFinished = true; }
    /// Stores the level and shows the object.
    virtual void SetUp(int newLevel);
    /// Shows the object.
    virtual void Show();
    virtual void Check() {}

    void Active();
    void Deactive();

protected:
    bool isInit = false;
    bool isAttached = false;
};

}  // namespace rungle
