// The win screen's Next is pressed once; a focus or pause change while the screen is up (an
// advertisement over it, the player switching away) lets Next be pressed again.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "tests/unit/flow/FlowFixture.h"

namespace rungle::test {
namespace {

TEST_F(FlowTest, AFocusOrPauseChangeOnTheWinScreenLetsNextBePressedAgain) {
    struct Case {
        const char* what;
        void (*send)();
    } cases[] = {
        {"focus lost", [] { Engine::Current().SendApplicationFocus(false); }},
        {"focus back", [] { Engine::Current().SendApplicationFocus(true); }},
        {"paused", [] { Engine::Current().SendApplicationPause(true); }},
        {"resumed", [] { Engine::Current().SendApplicationPause(false); }},
    };
    WinThroughFlow(3);
    Frames(40);
    ASSERT_TRUE(win->gameObject().activeSelf());
    for (const Case& c : cases) {
        win->didClickNext = true;  // Next pressed, its level not started yet
        c.send();
        Frames(1);
        EXPECT_FALSE(win->didClickNext) << c.what;
    }
}

}  // namespace
}  // namespace rungle::test
