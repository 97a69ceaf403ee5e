// The remote configuration service against a local server: delivered values, failures of every
// kind, the embedded defaults and the switch that makes the service unavailable.
#include <gtest/gtest.h>

#include <cmath>
#include <future>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfigService.h"
#include "tests/unit/data/DataFixture.h"
#include "tests/unit/services/LocalHttpServer.h"

namespace rungle::test {
namespace {

using RemoteConfigTest = DataTest;

// Runs the configuration service and the HTTP client directly against a local server, without the
// game around them. FetchOnce turns the asynchronous fetch into a blocking call, so each test can
// read the status and then decide when to activate. Values pass through two stages: a fetch only
// holds them ready, and ActivateAsync makes them visible to GetString. The remaining tests cover
// the dependency check and the limits on time-outs, both as scene settings and as request options.
FetchStatus FetchOnce(RemoteConfigService& service) {
    std::promise<FetchStatus> done;
    auto got = done.get_future();
    service.FetchAsync(0, [&](FetchStatus s) { done.set_value(s); });
    EXPECT_EQ(got.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // If the wait above ran out, this still blocks until the callback has come. The callback
    // refers to the local promise, which must not be destroyed before then.
    return got.get();
}

TEST_F(RemoteConfigTest, DeliveredValuesAreReadAfterActivation) {
    LocalHttpServer server({200, R"({"level_show_rate":"7","Theme_UI":"","bad":3})"});
    RemoteConfigService service({server.url()});
    EXPECT_EQ(FetchOnce(service), FetchStatus::Success);
    EXPECT_EQ(service.GetString("level_show_rate"), "") << "fetched values wait for activation";
    service.ActivateAsync();
    EXPECT_EQ(service.GetString("level_show_rate"), "7");
    EXPECT_EQ(service.GetString("Theme_UI"), "");
    EXPECT_EQ(service.GetString("bad"), "") << "a value that is not text is left out";
    // The single request belongs to the fetch; activation and the reads work on what was already
    // delivered.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteConfigTest, FailuresLeaveTheActiveValuesAlone) {
    struct Case {
        const char* what;
        LocalHttpServer::Reply reply;
        bool refuse;
    } cases[] = {
        {"server error", {500, "{}", 0}, false},
        {"not an object", {200, "[1,2]", 0}, false},
        {"not JSON", {200, "level_show_rate=7", 0}, false},
        {"slow server", {200, "{}", 3000}, false},
        {"refused connection", {}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server(c.reply);
        RemoteConfigService::Settings s;
        // The refused case needs a port where nothing listens, so it replaces the address of the
        // server that was started anyway.
        s.url = c.refuse ? "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/config" : server.url();
        // Half a second is well under the slow server's 3000 ms reply, so that case ends by
        // time-out and not by an answer.
        s.totalTimeoutSec = 0.5;
        s.connectTimeoutSec = 0.5;
        RemoteConfigService service(s);
        EXPECT_EQ(FetchOnce(service), FetchStatus::Failure);
        EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
        // Activating after a failed fetch must be harmless: there is nothing new to switch to, and
        // the key still reads as empty.
        service.ActivateAsync();
        EXPECT_EQ(service.GetString("level_show_rate"), "");
    }
}

TEST_F(RemoteConfigTest, WithoutAnAddressTheEmbeddedDefaultsAreServed) {
    RemoteConfigService service({});
    // With no address there is nobody to ask, yet the fetch counts as a success, so callers go on
    // to activate and receive the defaults.
    EXPECT_EQ(FetchOnce(service), FetchStatus::Success);
    service.ActivateAsync();
    EXPECT_EQ(service.GetString("AdSetting_level"), "11,35,60,100,150");
    EXPECT_EQ(service.GetString("tutorial_reward"), "0");
}

TEST_F(RemoteConfigTest, TheOffSwitchMakesTheDependencyCheckFail) {
    // The loop also runs with the switch off, so the failing status is shown to come from the
    // switch and not from the surroundings.
    for (bool off : {false, true}) {
        RemoteConfigService::Settings s;
        s.off = off;
        RemoteConfigService service(s);
        std::promise<DependencyStatus> done;
        service.CheckDependencies([&](DependencyStatus st) { done.set_value(st); });
        EXPECT_EQ(done.get_future().get(), off ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
    }
}

// A time-out that is 0, negative, not a number or astronomically long switched libcurl's off, so
// a silent server held the fetch for ever. Each is refused with a line, never sent as is.
TEST_F(RemoteConfigTest, TimeOutsThatWouldSwitchTheTimeOutOffAreRefused) {
    // The texts all parse as numbers, so a check for malformed input would let them through; the
    // range has to be checked as well.
    for (const char* text : {"-1", "0", "nan", "1e308"}) {
        SCOPED_TRACE(text);
        Application::SetSceneValue("remoteConfigTimeoutSec", text);
        Log::StartCapture();
        const auto settings = RemoteConfigService::SettingsFromScene();
        const auto lines = Log::StopCapture();
        // A refused value falls back to 10 s, and the connection limit must not exceed that total.
        EXPECT_EQ(settings.totalTimeoutSec, 10);
        EXPECT_LE(settings.connectTimeoutSec, 10);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogLine& l) {
            return l.level == LogLevel::Error && l.text.find("remoteConfigTimeoutSec") != std::string::npos;
        }));
    }
    // Scene values outlive the loop, so the key is emptied again before other tests read their
    // settings.
    Application::SetSceneValue("remoteConfigTimeoutSec", "");

    // The server would answer with 200 after one second, so a request that was sent despite its
    // time-out would show up as a non-zero status.
    LocalHttpServer slow({200, "{}", 1000});
    for (double sec : {-1.0, 0.0, std::nan(""), 1e308}) {
        SCOPED_TRACE(sec);
        HttpClient::Options options;
        options.connectTimeoutSec = options.totalTimeoutSec = sec;
        const HttpResponse r = HttpClient::Get(slow.url(), options);
        EXPECT_EQ(r.status, 0) << "sent without a time-out";
        // The message has to name the time-out; status 0 alone would also fit a failed connection.
        EXPECT_NE(r.error.find("time-out"), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace rungle::test
