#include "EngineFixture.h"

namespace rungle::test {
namespace {

struct FixedCase {
    float frameSec;
    int frames;
    int expectedSteps;
};

TEST_F(EngineTest, FixedStepsFollowGameTimeForShortAndLongFrames) {
    const FixedCase cases[] = {
        {1.0f / 60, 60, 50},  // short frames: some frames have no step
        {0.05f, 10, 25},      // long frames: two or three steps each
        {2.0f, 1, 16},        // a stall counts as one third of a second at most
    };
    for (const auto& c : cases) {
        auto& r = Top("R").AddComponent<Recorder>();
        Frames(1, 0);  // Start
        int before = r.fixedUpdates;
        Frames(c.frames, c.frameSec);
        EXPECT_NEAR(r.fixedUpdates - before, c.expectedSteps, 1) << "frame " << c.frameSec << " s";
        GameObject::Destroy(r.gameObject());
        Frames(1, 0);
    }
}

// A loop that slept because nothing was due tells the frame how long it slept: that part counts in
// full (the timers it slept for, and the game clock, keep pace with real time); the rest of the
// frame's time is a stall and still counts one third of a second at most.
TEST_F(EngineTest, APlannedSleepCountsInFullAndAStallStaysCapped) {
    struct Case {
        double realSec, plannedSec, creditedSec;
    } cases[] = {
        {0.05, 0, 0.05},      // an ordinary frame
        {5, 0, 1.0 / 3},      // a stall of five seconds
        {30, 30, 30},         // a sleep until the interstitial spacing ends
        {30.2, 30, 30.2},     // the sleep and a short frame's work
        {40, 30, 30 + 1.0 / 3},  // the sleep, then a stall (a debugger) before the frame
        {2, 9, 2},            // a claimed sleep longer than the frame is only the frame
        {-1, 0, 0},           // a clock that went back
    };
    for (const auto& c : cases) {
        const double before = Time::time();
        engine.Frame(c.realSec, c.plannedSec);
        EXPECT_NEAR(Time::deltaTime(), c.creditedSec, 1e-5) << c.realSec << " s with " << c.plannedSec << " planned";
        EXPECT_NEAR(Time::time() - before, c.creditedSec, 1e-5);
    }
}

// A time scale of 1e9 asks for 1.6e7 s of fixed steps a frame; a float accumulator that large never
// shrinks by 0.02, so the frame looped for ever. A frame catches up 10 s at most.
TEST_F(EngineTest, AHugeTimeScaleEndsTheFrameWithBoundedFixedSteps) {
    auto& r = Top("R").AddComponent<Recorder>();
    Frames(1, 0);  // Start
    Time::SetTimeScale(1e9f);
    Frames(2, 1.0f / 60);
    Time::SetTimeScale(1);
    EXPECT_NEAR(r.fixedUpdates, 1000, 2) << "10 s of 0.02 s steps per frame";
}

class TimeWaiter : public ComponentOf<TimeWaiter> {
public:
    std::vector<std::string> log;
    Sequence Script() {
        co_await WaitSeconds(0.5f);
        log.push_back(Stamp("game 0.5"));
        co_await WaitRealSeconds(0.5f);
        log.push_back(Stamp("real 0.5"));
    }
    Sequence Chained() {
        for (int i = 0; i < 8; ++i) co_await WaitSeconds(0.125f);
        log.push_back(Stamp("eight"));
    }
    std::string Stamp(const std::string& what) { return Format("%s @%d", what.c_str(), Time::frameCount()); }
};

TEST_F(EngineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    auto& w = Top("W").AddComponent<TimeWaiter>();
    Time::SetTimeScale(0);
    // Coroutine lambdas take what they use as parameters: captures die with the lambda.
    w.StartCoroutine([](TimeWaiter& self) -> Sequence {
        co_await WaitRealSeconds(0.25f);
        self.log.push_back("real");
        co_await WaitSeconds(0.25f);
        self.log.push_back("game");
    }(w));
    Frames(60, 0.1f);
    EXPECT_EQ(w.log, std::vector<std::string>{"real"});
    Time::SetTimeScale(1);
    Frames(3, 0.1f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(EngineTest, ChainedWaitsKeepTheirOvershoot) {
    auto& w = Top("W").AddComponent<TimeWaiter>();
    w.StartCoroutine(w.Chained());
    // 0.25 s frames: eight waits of 0.125 s end after one second, i.e. in frame 4, not frame 8.
    Frames(5, 0.25f);
    ASSERT_EQ(w.log.size(), 1u);
    EXPECT_EQ(w.log[0], "eight @4");
}

TEST_F(EngineTest, ASequenceDiesWithItsOwnerAndWhenItsOwnerIsHidden) {
    auto& w = Top("W").AddComponent<TimeWaiter>();
    auto handle = w.StartCoroutine(w.Script());
    EXPECT_TRUE(engine.sequences().IsRunning(handle));
    w.gameObject().SetActive(false);
    EXPECT_FALSE(engine.sequences().IsRunning(handle));
    w.gameObject().SetActive(true);
    w.StartCoroutine(w.Script());
    GameObject::Destroy(w.gameObject());
    Frames(120);
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(EngineTest, NestedSequencesFramesAndEndOfFrame) {
    auto& w = Top("W").AddComponent<TimeWaiter>();
    using Lines = std::vector<std::string>;
    static auto inner = [](Lines& order) -> Sequence {
        co_await NextFrame();
        order.push_back(Format("inner @%d", Time::frameCount()));
    };
    w.StartCoroutine([](Lines& order) -> Sequence {
        order.push_back(Format("start @%d", Time::frameCount()));
        co_await inner(order);
        co_await WaitEndOfFrame();
        order.push_back(Format("end of frame @%d", Time::frameCount()));
        co_await Until([] { return Time::frameCount() >= 5; });
        order.push_back(Format("until @%d", Time::frameCount()));
    }(w.log));
    Frames(6);
    EXPECT_EQ(w.log, (std::vector<std::string>{"start @0", "inner @1", "end of frame @1", "until @5"}));
}

TEST_F(EngineTest, StoppingByHandleAndAStaleHandleIsIgnored) {
    auto& w = Top("W").AddComponent<TimeWaiter>();
    auto a = w.StartCoroutine(w.Script());
    w.StopCoroutine(a);
    EXPECT_FALSE(engine.sequences().IsRunning(a));
    auto b = w.StartCoroutine(w.Script());  // may reuse a's slot
    w.StopCoroutine(a);                     // stale: must not stop b
    EXPECT_TRUE(engine.sequences().IsRunning(b));
    w.StopAllCoroutines();
    EXPECT_FALSE(engine.sequences().IsRunning(b));
}

TEST_F(EngineTest, AFailingSequenceIsLoggedWithItsOwner) {
    auto& w = Top("Thrower").AddComponent<TimeWaiter>();
    Log::StartCapture();
    w.StartCoroutine([]() -> Sequence {
        co_await NextFrame();
        throw std::runtime_error("sequence broke");
    }());
    Frames(2);
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("TimeWaiter on 'Thrower': sequence broke"), std::string::npos) << lines[0].text;
}

TEST_F(EngineTest, ASequenceLoopingOverZeroWaitsIsCutOffAndNamed) {
    auto& w = Top("Spinner").AddComponent<TimeWaiter>();
    int turns = 0;
    w.StartCoroutine([](int& n) -> Sequence {
        for (;;) {
            ++n;
            co_await WaitSeconds(0);
        }
    }(turns));
    Log::StartCapture();
    Frames(1);
    auto lines = Log::StopCapture();
    EXPECT_EQ(turns, 1001) << "the first turn and 1000 resumes, then the frame ends";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("TimeWaiter on 'Spinner' was resumed 1000 times"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("NextFrame()"), std::string::npos) << "the line says how to fix it";
}

}  // namespace
}  // namespace rungle::test

namespace rungle::test {
namespace {

// A stopped sequence must release what its named wait condition owns exactly once.
TEST_F(EngineTest, StoppingASequenceAtAnOwningConditionReleasesItOnce) {
    auto& w = Top("W").AddComponent<TimeWaiter>();
    auto flag = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = flag;
    w.StartCoroutine([](std::shared_ptr<bool> f) -> Sequence {
        auto ready = [f] { return *f; };
        co_await Until(ready);
    }(std::move(flag)));
    Frames(2);
    EXPECT_FALSE(watch.expired());
    w.StopAllCoroutines();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace rungle::test
