// When the engine says it next needs a frame: what a sleeping loop relies on.
#include <gtest/gtest.h>

#include "platform/Task.h"
#include "tests/unit/engine/EngineFixture.h"

namespace rungle::test {
namespace {

/// Starts the sequences a case asks for.
class Waiter : public ComponentOf<Waiter> {
public:
    // Sequences started here belong to this component, which is why StopAll(waiter) can end them
    // between checks.
    SequenceHandle Run(Sequence s) { return StartCoroutine(std::move(s)); }
};

/// A timer of its own, counted down in Update, that asks for the frame it ends in.
class Countdown : public ComponentOf<Countdown> {
public:
    float leftSec = 0;
    void Update() override { Engine::CountDown(leftSec); }
};

Sequence GameWait(float sec) { co_await WaitSeconds(sec); }
Sequence RealWait(float sec) { co_await WaitRealSeconds(sec); }
Sequence FrameWaitOf(int frames) { co_await WaitFrames(frames); }
Sequence EndWait() { co_await WaitEndOfFrame(); }
// The condition never comes true, so this wait stays pending until it is stopped, and the engine
// has to test it again frame after frame.
Sequence CondWait() { co_await Until([] { return false; }); }
Task<> Delayed(float sec) { co_await Delay(sec); }
Task<> DelayedReal(float sec) { co_await DelayRealtime(sec); }
// Has no end of its own: after each resume it yields again, so a frame stays due.
Task<> Yielding() {
    for (;;) co_await Yield();
}

class FrameWaitTest : public EngineTest {
protected:
    FrameWaitTest() {
        waiter = &Top("waiter").AddComponent<Waiter>();
        // A component that has not started makes a frame due at once, so without these frames the
        // idle check would not see Event.
        Frames(2);  // Awake and Start are behind us
    }
    Waiter* waiter = nullptr;
};

// The tolerance absorbs rounding from float frame times and scales.
void ExpectAt(const FrameWait& got, double sec) {
    EXPECT_EQ(got.kind, FrameWait::Kind::At);
    EXPECT_NEAR(got.inSec, sec, 1e-4);
}

TEST_F(FrameWaitTest, AnIdleEngineWaitsForAnEvent) {
    EXPECT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Event);
}

TEST_F(FrameWaitTest, FramesEndOfFrameConditionsAndYieldsAreDueNow) {
    struct Case {
        const char* what;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"WaitFrames", [this] { waiter->Run(FrameWaitOf(5)); }},
        {"WaitEndOfFrame", [this] { waiter->Run(EndWait()); }},
        {"Until", [this] { waiter->Run(CondWait()); }},
        {"posted work", [this] { engine.Post([] {}); }},
        {"end-of-frame work", [this] { engine.AtEndOfFrame([] {}); }},
        {"a queued key press", [this] {
             engine.input().QueueKey(Key::A, true);
             engine.input().QueueKey(Key::A, false);
         }},
        {"a scene load", [this] { engine.LoadSceneAsync("Nowhere"); }},
        {"a component not started", [this] { Top("late").AddComponent<Recorder>(); }},
    };
    for (const Case& c : cases) {
        // Clears the previous case: stopping is needed for waits that outlast two frames, such as
        // WaitFrames(5) and the endless Until, while the frames use up posted work and start late
        // components. The assertion below then proves that a Now after start() comes from this
        // case alone.
        engine.sequences().StopAll(waiter);
        Frames(2);
        ASSERT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Event) << c.what;
        c.start();
        EXPECT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Now) << c.what;
    }
    // This endless task is not one of waiter's sequences, so StopAll(waiter) does not cover it. It
    // comes after the loop, where no idle engine is needed any more.
    Task<> yielding = Yielding();
    EXPECT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Now) << "Yield";
}

TEST_F(FrameWaitTest, TimedWaitsAreDueAtTheEarliestInRealSeconds) {
    waiter->Run(GameWait(2));
    waiter->Run(RealWait(3));
    ExpectAt(engine.NextFrameWait(), 2);
    Frames(1, 0.25f);  // the wait counts from the start of the last frame
    ExpectAt(engine.NextFrameWait(), 1.75);
    Time::SetTimeScale(0.5f);  // game seconds take twice as long
    // The game wait has 1.75 game seconds left, which at half speed last 3.5 real seconds, so the
    // real wait with 2.75 left is now the earlier one.
    ExpectAt(engine.NextFrameWait(), 2.75);
    Time::SetTimeScale(0);  // game time stands still: only the real wait is due
    ExpectAt(engine.NextFrameWait(), 2.75);
    engine.sequences().StopAll(waiter);
    EXPECT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Event);
}

// No frame runs here, so both delays keep their full length. At normal speed the 4 s game delay
// comes first; with game time stopped it can never end, which leaves the 6 s real one.
TEST_F(FrameWaitTest, TaskDelaysAreDueAtTheirEnd) {
    Task<> game = Delayed(4);
    Task<> real = DelayedReal(6);
    ExpectAt(engine.NextFrameWait(), 4);
    Time::SetTimeScale(0);
    ExpectAt(engine.NextFrameWait(), 6);
}

TEST_F(FrameWaitTest, AWaitThatEndedIsNoLongerDue) {
    waiter->Run(GameWait(0.1f));
    Frames(1, 0.05f);
    ExpectAt(engine.NextFrameWait(), 0.05);
    Frames(1, 0.05f);  // 0.1 s reached: it resumes in this frame
    // The sequence has nothing after its wait, so once resumed it is finished and leaves no frame
    // due.
    EXPECT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Event);
}

TEST_F(FrameWaitTest, AComponentsRequestHoldsUntilTheNextFrame) {
    auto& countdown = Top("countdown").AddComponent<Countdown>();
    countdown.leftSec = 1;
    waiter->Run(RealWait(3));
    Frames(1, 0.25f);  // it starts and counts its first quarter second
    ExpectAt(engine.NextFrameWait(), 0.75);
    Time::SetTimeScale(0.5f);  // game seconds at half speed, from the next frame's request on
    Frames(1, 0.25f);
    ExpectAt(engine.NextFrameWait(), 1.25);
    Time::SetTimeScale(1);
    Frames(5, 0.25f);  // the timer ends and asks for nothing more: the real wait is next
    EXPECT_LE(countdown.leftSec, 0);
    ExpectAt(engine.NextFrameWait(), 1.25);
    engine.sequences().StopAll(waiter);
    EXPECT_EQ(engine.NextFrameWait().kind, FrameWait::Kind::Event);
}

// The order is Now, then a time, then Event, whichever side of the call each stands on. A negative
// time is already past, so In(-1) becomes Now.
TEST(FrameWaitSooner, PicksTheEarlier) {
    const FrameWait now = FrameWait::Now(), event = FrameWait::Event();
    EXPECT_EQ(FrameWait::In(2).Sooner(FrameWait::In(1)), FrameWait::In(1));
    EXPECT_EQ(FrameWait::In(2).Sooner(event), FrameWait::In(2));
    EXPECT_EQ(event.Sooner(FrameWait::In(2)), FrameWait::In(2));
    EXPECT_EQ(now.Sooner(FrameWait::In(2)), now);
    EXPECT_EQ(event.Sooner(event), event);
    EXPECT_EQ(FrameWait::In(-1), now);
}

}  // namespace
}  // namespace rungle::test
