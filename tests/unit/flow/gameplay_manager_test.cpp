// The gameplay manager on a running engine with a stand-in controller: going back home, with and
// without a controller.
#include <gtest/gtest.h>

#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/audio/AudioPlayer.h"
#include "presentation/SoundManager.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

/// Counts the flow's calls; plays nothing.
class CountingController : public GameplayControllerAbstract {
public:
    std::unique_ptr<Component> CloneComponent() const override { return nullptr; }
    int inits = 0, backHomes = 0;
    void Init() override { ++inits; }
    void Replay() override {}
    void OnBackHome() override { ++backHomes; }
    int OnWin() override { return 0; }
};

class GamePlayManagerTest : public DataTest {
protected:
    // The controller is attached beneath the manager's object before the first frame runs, so it
    // is in place when the manager starts. The flow is added too, because going home also clears
    // it.
    GamePlayManager& Manager(bool withController) {
        GameObject& object = Top("GamePlayManager");
        if (withController) controller = &object.AddChild("Stand-in").AddComponent<CountingController>();
        auto& manager = object.AddComponent<GamePlayManager>();
        Top("Flow").AddComponent<GameController>();
        sound = &SoundManager::AddTo(Top("Sound"));
        Frames(1);
        return manager;
    }
    // Stays null when Manager is called with false, so only the first test may use it.
    CountingController* controller = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(GamePlayManagerTest, BackToHomeFadesTheMusicAndClearsTheFlowToo) {
    auto& manager = Manager(true);
    EXPECT_EQ(controller->inits, 1);
    sound->musicPlayer->SetVolume(0.5f);
    manager.BackToHome();
    EXPECT_EQ(controller->backHomes, 2) << "once itself, once through the flow's Clear";
    // Thirty frames are half a second. Halfway from 0.5 to 0.9 is 0.7, and the bounds leave 0.1 on
    // either side.
    Frames(30);
    EXPECT_GT(sound->musicPlayer->volume(), 0.6f);
    EXPECT_LT(sound->musicPlayer->volume(), 0.8f) << "halfway through a 1 s fade";
    // Seventy frames in total outlast the 60 of the fade, so the volume must have settled at its
    // target.
    Frames(40);
    EXPECT_FLOAT_EQ(sound->musicPlayer->volume(), 0.9f);
}

TEST_F(GamePlayManagerTest, BackToHomeWithoutAControllerLeavesTheMusic) {
    auto& manager = Manager(false);
    sound->musicPlayer->SetVolume(0.5f);
    manager.BackToHome();
    // As long as the other test waits in all, so a fade started by mistake would have moved the
    // volume off 0.5.
    Frames(70);
    EXPECT_FLOAT_EQ(sound->musicPlayer->volume(), 0.5f);
}

}  // namespace
}  // namespace rungle::test
