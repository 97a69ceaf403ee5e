#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/services/ServiceSettings.h"

namespace rungle {
namespace {

// A service setting given as a scene value: a number is taken, anything else (text, NaN, an
// endless value) falls back with one error line naming the setting.
TEST(ServiceSettings, OnlyFiniteNumbersAreTaken) {
    struct Case {
        const char* text;
        double want;
        bool logged;
    } cases[] = {
        {"2.5", 2.5, false}, {"0", 0, false}, {"-3", -3, false},
        {"soon", 7, true}, {"nan", 7, true}, {"inf", 7, true}, {"-inf", 7, true}, {"1e400", 7, true},
    };
    for (const Case& c : cases) {
        Application::SetSceneValue("testSettingSec", c.text);
        Log::StartCapture();
        double got = ServiceSettings::Number("testSettingSec", "RUNGLE_TEST_SETTING_SEC", 7);
        auto lines = Log::StopCapture();
        EXPECT_EQ(got, c.want) << c.text;
        bool logged = !lines.empty() && lines.back().text.find("testSettingSec") != std::string::npos;
        EXPECT_EQ(logged, c.logged) << c.text;
    }
    Application::SetSceneValue("testSettingSec", "");
}

}  // namespace
}  // namespace rungle
