#pragma once
// The level flow over a real puzzle: the gameplay scene of the puzzle tests plus a level catalogue
// of kLevels levels (real level records), the win screen, the congratulation popup and the review
// prompt with a service that only counts its requests.
#include <memory>
#include <string>

#include "data/PrefInfo.h"
#include "puzzle/LevelManager.h"
#include "screens/CongratulationUI.h"
#include "screens/WinUI.h"
#include "services/GameReviewController.h"
#include "services/MasterAdsController.h"
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {

/// A review service that records requests and never finishes them.
struct CountingReview : IReviewService {
    int requests = 0;
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        ++requests;
        return std::make_shared<ReviewOperation>();
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(int) override { return std::make_shared<ReviewOperation>(); }
};

class FlowTest : public GameplayTest {
protected:
    /// Few levels keep the catalogue's scans short; the records are the game's own.
    static constexpr int kLevels = 10;

    FlowTest() {
        levels = &Top("Levels").AddComponent<LevelManager>();
        levels->totalLevels[0] = kLevels;
        flow->levelManager = levels;
        levels->puzzle = puzzle;
        win = &Top("WinUI").AddComponent<WinUI>();
        win->PostInit();
        win->gameObject().SetActive(false);
        congratulation = &Top("CongratulationUI").AddComponent<CongratulationUI>();
        congratulation->PostInit();
        congratulation->gameObject().SetActive(false);
        review = std::make_shared<CountingReview>();
        Top("Review").AddComponent<GameReviewController>().reviewManager = review;
        Frames(1);
        flow->currentLevel = -1;
    }

    /// Marks levels first..last won and open, with the unlocked total the game would have.
    static void WinLevels(int first, int last) {
        for (int level = first; level <= last; ++level) {
            PrefInfo::OpenLevel(level, GameMode::Rungle);
            PrefInfo::PassLevel(level, GameMode::Rungle);
        }
        PrefInfo::OpenLevel(last + 1, GameMode::Rungle);
        PrefInfo::SetTotalUnlockedLevel(last + 1, GameMode::Rungle);
    }

    /// Starts `level` through the flow, lets the catalogue load it, then wins it with the
    /// cold → warm ladder (4 moves) against `best`.
    void WinThroughFlow(int level, int best = 4) {
        flow->SetUp(level, GameMode::Rungle, false);
        Frames(1);
        GameplayTest::SetUp(best, "warm", level);
        for (const char* word : {"cord", "card", "ward", "warm"}) Submit(word);
    }

    LevelManager* levels = nullptr;
    WinUI* win = nullptr;
    CongratulationUI* congratulation = nullptr;
    std::shared_ptr<CountingReview> review;
};

}  // namespace rungle::test
