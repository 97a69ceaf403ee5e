/*
 * Looks up each network endpoint and limit by name when it is asked for, keeping no copy here. The
 * endpoint getters pick a default, which depends on whether the run is headless, and hand it to
 * Get. The numeric ones go through GetInt, which calls Get with an empty fallback so that it can
 * tell an unset value from a given one.
 */
#include "platform/net/NetSettings.h"

#include <cctype>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Log.h"

namespace rungle {

std::string NetSettings::Get(const std::string& name, const std::string& fallback) {
    std::string scene = Application::SceneValue(name);
    if (!scene.empty()) return scene;
    std::string env = "RUNGLE_";
    // toupper is undefined for negative values, hence the unsigned char cast.
    for (char c : name) env += char(std::toupper(static_cast<unsigned char>(c)));
    // A variable that is set but empty counts as unset, so neither source can replace a default
    // with an empty text.
    if (const char* v = std::getenv(env.c_str()); v && *v) return v;
    return fallback;
}

int NetSettings::GetInt(const std::string& name, int fallback) {
    std::string text = Get(name, "");
    if (text.empty()) return fallback;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "80x" leaves `end` on the x and is
    // refused. The upper bound is the highest port number, but it limits the time-out too; 0 is
    // accepted.
    if (*end != '\0' || v < 0 || v > 65535) {
        Log::Error(Format("net: setting %s = '%s' is not a number; using %d", name.c_str(), text.c_str(), fallback));
        return fallback;
    }
    return int(v);
}

namespace {

/// The public endpoint, except in the headless driver: a scripted run must never reach outside
/// this machine, so there every endpoint left unset is the loopback discard port (refused at once).
std::string Public(const char* publicValue, const char* loopbackValue) {
    return Application::isHeadless() ? loopbackValue : publicValue;
}

constexpr const char* kLoopbackPage = "http://127.0.0.1:9/";

}  // namespace

std::string NetSettings::Host(int index) {
    static const char* const kDefaults[] = {"1.1.1.1", "8.8.8.8", "9.9.9.9"};
    // `index` counts from 0 and the setting names from 1: Host(2) reads netHost3, and an index out
    // of range, such as 7, reads netHost1.
    if (index < 0 || index > 2) index = 0;
    return Get("netHost" + std::to_string(index + 1), Public(kDefaults[index], "127.0.0.1"));
}
std::string NetSettings::PageA() { return Get("netPageA", Public("http://www.wikipedia.org/", kLoopbackPage)); }
std::string NetSettings::PageB() { return Get("netPageB", Public("https://www.debian.org/", kLoopbackPage)); }
std::string NetSettings::TimeApi() {
    return Get("netTimeApi", Public("http://worldtimeapi.org/api/timezone/Etc/UTC", kLoopbackPage));
}
std::string NetSettings::NtpServer() { return Get("netNtpServer", Public("pool.ntp.org", "127.0.0.1")); }
int NetSettings::NtpPort() { return GetInt("netNtpPort", Application::isHeadless() ? 9 : 123); }
std::string NetSettings::DateServer() { return Get("netDateServer", Public("https://www.debian.org/", kLoopbackPage)); }
int NetSettings::PingTcpPort() { return GetInt("netPingTcpPort", Application::isHeadless() ? 9 : 53); }
int NetSettings::HttpTimeoutSec() { return GetInt("netHttpTimeoutSec", 30); }

}  // namespace rungle
