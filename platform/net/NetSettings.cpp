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
    for (char c : name) env += char(std::toupper(static_cast<unsigned char>(c)));
    if (const char* v = std::getenv(env.c_str()); v && *v) return v;
    return fallback;
}

int NetSettings::GetInt(const std::string& name, int fallback) {
    std::string text = Get(name, "");
    if (text.empty()) return fallback;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 65535) {
        Log::Error(Format("net: setting %s = '%s' is not a number; using %d", name.c_str(), text.c_str(), fallback));
        return fallback;
    }
    return int(v);
}

std::string NetSettings::Host(int index) {
    static const char* const kDefaults[] = {"1.1.1.1", "8.8.8.8", "9.9.9.9"};
    if (index < 0 || index > 2) return kDefaults[0];
    return Get("netHost" + std::to_string(index + 1), kDefaults[index]);
}
std::string NetSettings::PageA() { return Get("netPageA", "http://www.wikipedia.org/"); }
std::string NetSettings::PageB() { return Get("netPageB", "https://www.debian.org/"); }
std::string NetSettings::TimeApi() { return Get("netTimeApi", "http://worldtimeapi.org/api/timezone/Etc/UTC"); }
std::string NetSettings::NtpServer() { return Get("netNtpServer", "pool.ntp.org"); }
int NetSettings::NtpPort() { return GetInt("netNtpPort", 123); }
std::string NetSettings::DateServer() { return Get("netDateServer", "https://www.debian.org/"); }
int NetSettings::PingTcpPort() { return GetInt("netPingTcpPort", 53); }
int NetSettings::HttpTimeoutSec() { return GetInt("netHttpTimeoutSec", 30); }

}  // namespace rungle
