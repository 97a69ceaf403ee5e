// The connectivity probe on the engine's virtual clock: the best-host search's tie rule and its
// give-up time, and the internet check's stages against local HTTP servers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "../data/DataFixture.h"
#include "LocalServers.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "services/Connectivity.h"

namespace rungle::test {
namespace {

/// A ping whose answer is fixed by the test: done after `frames` polls with `ms`, or never.
struct ScriptedPing : IPing {
    ScriptedPing(int framesToAnswer, int ms) : left(framesToAnswer), ms(ms) {}
    // A negative `left` never finishes and leaves `polls` alone. Otherwise the answer comes on the
    // poll after `left` others: with 3, polls one to three say false and the fourth says true.
    bool isDone() const override { return left >= 0 && ++polls > left; }
    // Asks isDone(), so reading the time counts as a poll too and can itself bring the answer
    // nearer.
    int time() const override { return isDone() ? ms : -1; }
    int left, ms;
    mutable int polls = 0;
};

class ConnectivityTest : public DataTest {
protected:
    ConnectivityTest() {
        Connectivity::SetHosts({"10.0.0.1", "10.0.0.2", "10.0.0.3"});  // names only: never contacted
        // The table is looked up when a ping is created, so a test may fill `answers` after this
        // constructor has run. A host without an entry gets a ping that never finishes; the others
        // answer after three unfinished polls.
        Connectivity::pingFactory() = [this](const std::string& host) -> std::unique_ptr<IPing> {
            pinged.push_back(host);
            auto it = answers.find(host);
            if (it == answers.end()) return std::make_unique<ScriptedPing>(-1, -1);
            return std::make_unique<ScriptedPing>(3, it->second);
        };
    }
    ~ConnectivityTest() override {
        for (const char* n : {"netPageA", "netPageB", "netTimeApi", "netPingTcpPort"}) Application::SetSceneValue(n, "");
    }
    /// Runs frames until the check answers, letting the servers' threads work meanwhile.
    std::optional<bool> RunCheck(std::vector<LogLine>* lines = nullptr) {
        std::optional<bool> answer;
        int calls = 0;
        Log::StartCapture();
        Connectivity::CheckInternet([&](bool online) { answer = online; ++calls; }, false);
        // The bound turns a check that never answers into an empty result instead of a hang. With
        // the sleep below, 20000 rounds last at least 40 s of real time.
        for (int i = 0; i < 20000 && !answer; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // lets the servers answer within a budget
        }
        // Runs on past the answer so that a second callback would still be counted in `calls`.
        Frames(30);
        auto captured = Log::StopCapture();
        if (lines) *lines = captured;
        EXPECT_LE(calls, 1);
        return answer;
    }
    std::map<std::string, int> answers;  ///< host → ms, for hosts that answer
    std::vector<std::string> pinged;
};

TEST_F(ConnectivityTest, BestHostIsStrictlyFasterAndTheEarlierWinsATie) {
    struct Case {
        std::map<std::string, int> answers;
        const char* best;
    } cases[] = {
        {{{"10.0.0.1", 30}, {"10.0.0.2", 12}, {"10.0.0.3", 12}}, "10.0.0.2"},
        {{{"10.0.0.2", 40}, {"10.0.0.3", 8}}, "10.0.0.3"},
        {{{"10.0.0.1", 5}, {"10.0.0.3", 5}}, "10.0.0.1"},
    };
    for (auto& c : cases) {
        Restart();
        Connectivity::SetHosts({"10.0.0.1", "10.0.0.2", "10.0.0.3"});
        answers = c.answers;
        Connectivity::pingFactory() = [this](const std::string& host) -> std::unique_ptr<IPing> {
            auto it = answers.find(host);
            return std::make_unique<ScriptedPing>(it == answers.end() ? -1 : 3, it == answers.end() ? -1 : it->second);
        };
        Connectivity::StartBestHostSearch();
        // At 60 frames a second this is 12 s, short of the 15 s give-up time, so the host that
        // stays silent in the last two cases must not hold back the result of the others.
        Frames(60 * 12);
        EXPECT_EQ(Connectivity::bestHost(), c.best);
    }
}

TEST_F(ConnectivityTest, NothingAnswersSoTheSearchEndsAfterFifteenSeconds) {
    Log::StartCapture();
    double startSec = Time::realtimeSinceStartup();
    Connectivity::StartBestHostSearch();
    // Zero means the search is still running; the "Ping Host: " line marks its end. The loop
    // allows 20 s, so an end somewhat too late shows as a wrong time.
    double endSec = 0;
    for (int i = 0; i < 60 * 20 && endSec == 0; ++i) {
        Frames(1);
        if (Logged(Log::Captured(), "Ping Host: ")) endSec = Time::realtimeSinceStartup();
    }
    Log::StopCapture();
    EXPECT_NEAR(endSec - startSec, 15, 0.1);
    EXPECT_EQ(Connectivity::bestHost(), "10.0.0.1");
    EXPECT_EQ(pinged.size(), 3u);
}

TEST_F(ConnectivityTest, AirplaneModeAnswersFalseWithoutAPing) {
    Connectivity::isReachable() = [] { return false; };
    Frames(1);
    double startSec = Time::realtimeSinceStartup();
    std::optional<bool> answer;
    Connectivity::CheckInternet([&](bool online) { answer = online; }, false);
    while (!answer) Frames(1);
    EXPECT_FALSE(*answer);
    EXPECT_NEAR(Time::realtimeSinceStartup() - startSec, 2, 0.05);
    EXPECT_TRUE(pinged.empty());
}

TEST_F(ConnectivityTest, PingThatNeverAnswersMeansOffline) {
    Connectivity::isReachable() = [] { return true; };
    std::vector<LogLine> lines;
    // `answers` is empty, so a ping stays silent. An empty optional is not equal to false, so a
    // check that never called back would fail here too.
    EXPECT_EQ(RunCheck(&lines), false);
    EXPECT_TRUE(Logged(lines, "IS DONE: False -1 10.0.0.1"));
    EXPECT_FALSE(Logged(lines, "1: "));
}

class InternetCheckTest : public ConnectivityTest {
protected:
    InternetCheckTest() {
        Connectivity::isReachable() = [] { return true; };
        answers["10.0.0.1"] = 7;
    }
    void Pages(const std::string& a, const std::string& b, const std::string& timeApi) {
        Application::SetSceneValue("netPageA", a);
        Application::SetSceneValue("netPageB", b);
        Application::SetSceneValue("netTimeApi", timeApi);
    }
};

TEST_F(InternetCheckTest, PageABlockedAndPageBReachableIsOnlineAfterRequestTwo) {
    HttpServer pageB(HttpMode::Answer);
    Pages(RefusingUrl(), pageB.url(), RefusingUrl());
    std::vector<LogLine> lines;
    EXPECT_EQ(RunCheck(&lines), true);
    EXPECT_TRUE(Logged(lines, "IS DONE: True 7 10.0.0.1"));
    // The number after the colon is the length of the page's text: 0 for the refused page A, 5 for
    // "hello" from page B. Having text ends the check, so no third request is logged.
    EXPECT_TRUE(Logged(lines, "1: 0"));
    EXPECT_TRUE(Logged(lines, "2 : 5"));
    EXPECT_FALSE(Logged(lines, "3 : "));
}

TEST_F(InternetCheckTest, AStalledPageLosesItsBudgetAndTheTimeApiDecides) {
    HttpServer stall(HttpMode::Stall), hangUp(HttpMode::HangUp), timeApi(HttpMode::Answer, "", "{\"utc\":1}");
    Pages(stall.url(), hangUp.url(), timeApi.url());
    std::vector<LogLine> lines;
    EXPECT_EQ(RunCheck(&lines), true);
    // A stall and a hang-up both count as 0, the same as a refusal; the 9 is the length of
    // {"utc":1} and comes only with the fourth request.
    for (const char* line : {"1: 0", "2 : 0", "3 : 0", "4 : 9"}) EXPECT_TRUE(Logged(lines, line)) << line;
}

TEST_F(InternetCheckTest, NothingAnswersIsOfflineAfterFourRequests) {
    HttpServer hangUp(HttpMode::HangUp);
    Pages(RefusingUrl(), hangUp.url(), RefusingUrl());
    std::vector<LogLine> lines;
    EXPECT_EQ(RunCheck(&lines), false);
    EXPECT_TRUE(Logged(lines, "4 : 0"));
}

TEST_F(InternetCheckTest, RealPingOfTheLoopback) {
    // ICMP if the system allows it, else a TCP connect to a local server: either way it answers.
    HttpServer pageA(HttpMode::Answer);
    Application::SetSceneValue("netPingTcpPort", std::to_string(pageA.port()));
    Connectivity::pingFactory() = [](const std::string& a) { return std::make_unique<Ping>(a, 5); };
    // All three entries name the loopback, so whichever ping wins, the best host is the same.
    Connectivity::SetHosts({"127.0.0.1", "127.0.0.1", "127.0.0.1"});
    Log::StartCapture();
    Connectivity::StartBestHostSearch();
    for (int i = 0; i < 5000 && !Logged(Log::Captured(), "Ping Host: "); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // lets the servers answer within a budget
    }
    EXPECT_EQ(Connectivity::bestHost(), "127.0.0.1");
    Pages(pageA.url(), RefusingUrl(), RefusingUrl());
    std::vector<LogLine> lines;
    EXPECT_EQ(RunCheck(&lines), true);
    EXPECT_TRUE(Logged(lines, "IS DONE: True"));
}

}  // namespace
}  // namespace rungle::test
