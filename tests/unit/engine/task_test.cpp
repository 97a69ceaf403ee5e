/*
 * Checks coroutine tasks against a running engine, and a callback list on its own. The small
 * coroutines take references to the test's locals and write results there, and Frames() advances
 * the engine so that their waits can end. Failures and shutdown are judged by the log captured
 * around them. Locals handed to a coroutine must outlive it, so each test drives its task to the
 * end before it returns.
 */
#include "EngineFixture.h"
#include "platform/Callbacks.h"
#include "platform/Task.h"

namespace rungle::test {
namespace {

Task<int> Answer(std::vector<int>& frames) {
    co_await Yield();
    frames.push_back(Time::frameCount());
    co_await Delay(0.5f);
    frames.push_back(Time::frameCount());
    co_return 42;
}

Task<> Await(std::vector<int>& frames, int& result) { result = co_await Answer(frames); }

TEST_F(EngineTest, TasksYieldAFrameAndDelayOnGameTime) {
    std::vector<int> frames;
    int result = 0;
    Task<> t = Await(frames, result);
    EXPECT_FALSE(t.IsCompleted());
    // 40 frames of 0.02 s are 0.8 s of game time, enough for the one-frame yield plus the 0.5 s
    // delay.
    Frames(40, 0.02f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(result, 42);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], 1);
    EXPECT_NEAR(frames[1], 26, 1);  // 0.5 s after frame 1 at 0.02 s per frame
}

Task<> Fails() {
    co_await Yield();
    throw std::runtime_error("no record");
}

Task<> Catches(std::string& caught) {
    try {
        co_await Fails();
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

TEST_F(EngineTest, AFailureReachesTheAwaitingCallerOrIsLoggedWhenNobodyAwaits) {
    std::string caught;
    Task<> awaited = Catches(caught);
    // Capture must cover the frames below, since Fails() throws after its yield, not when it is
    // called. The awaited failure adds no line, hence exactly one.
    Log::StartCapture();
    { Task<> dropped = Fails(); }  // fire and forget
    Frames(2);
    auto lines = Log::StopCapture();
    EXPECT_EQ(caught, "no record");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("nobody awaited failed: no record"), std::string::npos);
}

Task<> Cancellable(CancellationToken token, bool& cancelled, bool& finished) {
    try {
        co_await Delay(10, token);
        finished = true;
    } catch (const OperationCanceled&) {
        cancelled = true;
    }
}

TEST_F(EngineTest, CancellationEndsAWaitAtTheNextFrame) {
    CancellationTokenSource source;
    bool cancelled = false, finished = false;
    Task<> t = Cancellable(source.Token(), cancelled, finished);
    // Three short frames leave the 10 s delay pending, so the cancel is what ends it.
    Frames(3);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(EngineTest, ShutdownCancelsWaitingTasksWithoutAnError) {
    bool cancelled = false, finished = false;
    { Task<> dropped = Cancellable({}, cancelled, finished); }
    Log::StartCapture();
    engine.Shutdown();
    auto lines = Log::StopCapture();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(engine.tasks().WaitingCount(), 0u);
    for (auto& l : lines) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

TEST(CallbackList, ListenersMayAddAndRemoveDuringAnInvocation) {
    CallbackList<> list;
    std::vector<std::string> calls;
    CallbackId self = 0, late = 0;
    self = list.Add([&] {
        calls.push_back("self");
        list.Remove(self);  // removing yourself is safe
    });
    CallbackId second = list.Add([&] {
        calls.push_back("second");
        // The guard on late adds this listener once; added during the first pass, it first runs in
        // the second.
        if (!late) late = list.Add([&] { calls.push_back("late"); });
    });
    list.Add([&] {
        calls.push_back("third");
        list.Remove(second);
    });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second", "third"}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
    CallbackList<int> empty;
    empty.Invoke(3);  // no listener: nothing happens
}

}  // namespace
}  // namespace rungle::test
