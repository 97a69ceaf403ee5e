// The how-to popup's Close answers once per showing: a double tap clicks and closes once, and
// the next showing can be closed again.
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "presentation/SoundManager.h"
#include "screens/HowtoplayUI.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

TEST_F(DataTest, TheHowToPopupsCloseAnswersOncePerShowing) {
    SoundManager::AddTo(Top("Sound"));
    auto& howto = Top("HowtoplayUI").AddComponent<HowtoplayUI>();
    Frames(1);
    auto clicks = [] {
        int n = 0;
        for (auto& e : AudioMixer::Get().played()) n += e.clip == "sounds/click" ? 1 : 0;
        return n;
    };
    AudioMixer::Get().ClearPlayed();
    for (int showing = 1; showing <= 2; ++showing) {
        howto.Active();
        ASSERT_TRUE(howto.gameObject().activeSelf());
        howto.Button_Close();
        howto.Button_Close();  // the second tap of a double tap
        Frames(1);
        EXPECT_EQ(clicks(), showing) << "showing " << showing;
        EXPECT_FALSE(howto.gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace rungle::test
