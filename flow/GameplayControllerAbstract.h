#pragma once
// GameplayControllerAbstract: the hooks through which the game flow drives one kind of gameplay,
// always by way of the gameplay manager. A controller overrides the hooks it needs and grades its
// own wins; Win reports the grade to the level flow itself, so no override has to call up. Knows
// nothing of any particular puzzle.
#include <string>

#include "platform/Component.h"

namespace rungle {

class Rungle_LevelData;
struct LadderReview;

class GameplayControllerAbstract : public Component {
public:
    virtual void Init() = 0;
    virtual void SetupLevel(int level) { (void)level; }
    /// A day's ladder in place of a numbered level: `ladder` is played, its chain in progress is
    /// kept in the file at `playedPath` under the number `day`, and its win leaves the levels'
    /// figures alone. A controller without a daily logs that and plays nothing.
    virtual void SetupDaily(const Rungle_LevelData& ladder, const std::string& playedPath, int day);
    /// Starts the level in play again from its start.
    virtual void Replay() = 0;
    /// The player skipped the level in play (the flow has already moved on).
    virtual void Skip() {}
    virtual void Lose() {}
    virtual void OnBackHome() = 0;
    virtual void OnPaused() {}
    virtual void OnUnPaused() {}

    /// Moves and best of the last won level; -1 before the first win.
    virtual int LastMove() const { return -1; }
    virtual int LastBest() const { return -1; }
    /// The look back on the last won level; null for a controller that makes none.
    virtual const LadderReview* LastReview() const { return nullptr; }

    /// The level is won: OnWin grades it, then the level flow records it
    /// (GameController::FinishLevel with that grade).
    void Win();

protected:
    /// Does the controller's part of a win and returns its grade: 0 within the best, 1 one or
    /// two over, 2 three or more over.
    virtual int OnWin() = 0;
};

}  // namespace rungle
