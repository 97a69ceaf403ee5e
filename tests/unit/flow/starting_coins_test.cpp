// The starting coins: granted once, when the remote values have been fetched, unless the remote
// configuration's "tutorial_reward" suppresses them.
#include <gtest/gtest.h>

#include "data/CoinManage.h"
#include "flow/Controller.h"
#include "platform/Prefs.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

using StartingCoinsTest = DataTest;

TEST_F(StartingCoinsTest, GrantedOnceUnlessSuppressed) {
    const struct {
        const char* what;
        int tutorialReward;  ///< -1: absent
        bool granted;
    } cases[] = {{"no remote value", -1, true}, {"remote 0", 0, true}, {"remote 5", 5, false}, {"remote -1", -1 - 1, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        CoinManage::SetGem(10);
        if (c.tutorialReward != -1) Prefs::SetInt("tutorial_reward", c.tutorialReward);
        auto& controller = Top("Controller").AddComponent<Controller>();
        Frames(1);
        controller.FetchFirebaseDone();
        controller.FetchFirebaseDone();  // a second fetch grants nothing more
        EXPECT_EQ(CoinManage::GetGem(), c.granted ? 10 + Controller::START_COIN : 10);
        EXPECT_EQ(Prefs::HasKey("start_coin"), c.granted);
        GameObject::Destroy(controller.gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace rungle::test
