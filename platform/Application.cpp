#include "platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <random>
#include <thread>

#include "platform/Log.h"
#include "rungle_version.h"

// With C linkage, as unistd.h declares it where it does.
extern "C" char** environ;

namespace rungle {
namespace {

struct AppState {
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
    Vec2 screen{1080, 1920};
    Rect safe{0, 0, 1080, 1920};
    std::map<std::string, std::string> sceneValues;
    bool headless = false;
    std::mt19937 rng{12345};
};

AppState& A() {
    static AppState s;
    return s;
}

bool AllowedUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "app-settings:"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}

void SystemOpen(const std::string& url) {
    // No shell: the address is one argument, whatever characters it holds.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Log::Error("app: cannot run xdg-open to open an address");
        return;
    }
    // xdg-open may hand over to a browser and linger; a thread of its own waits for it, so the
    // finished child is reaped at once instead of staying a zombie until the game exits.
    std::thread([pid] {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

std::string Application::version() { return RUNGLE_VERSION; }

Signal<Application>& Application::lowMemory() {
    static Signal<Application> signal;
    return signal;
}

bool Application::OpenURL(const std::string& url) {
    if (!AllowedUrl(url)) {
        Log::Error(Format("app: refused to open '%s' (only http, https and app-settings: addresses)", url.c_str()));
        return false;
    }
    A().opened.push_back(url);
    Log::Info(Format("app: opening %s", url.c_str()));
    if (A().opener)
        A().opener(url);
    else if (!A().headless)  // the headless driver only records: a test run opens no browser
        SystemOpen(url);
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { A().opener = std::move(opener); }
const std::vector<std::string>& Application::openedUrls() { return A().opened; }

Vec2 Application::screenSize() { return A().screen; }
Rect Application::safeArea() { return A().safe; }
void Application::SetScreen(Vec2 sizePx, Rect safeAreaPx) {
    A().screen = sizePx;
    A().safe = safeAreaPx;
}

std::string Application::SceneValue(const std::string& name, const std::string& fallback) {
    auto it = A().sceneValues.find(name);
    return it == A().sceneValues.end() ? fallback : it->second;
}
void Application::SetSceneValue(const std::string& name, const std::string& value) { A().sceneValues[name] = value; }
bool Application::isHeadless() { return A().headless; }
void Application::SetHeadless(bool headless) { A().headless = headless; }
void Application::ResetRun() { A().opened.clear(); }

void Random::Seed(unsigned seed) { A().rng.seed(seed); }

int Random::Range(int n) { return n <= 0 ? 0 : Range(0, n); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own reduction rather than std::uniform_int_distribution, whose output differs
    // between standard libraries: a seed must give the same levels everywhere.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    return minInclusive + int(std::uint64_t(A().rng()) % span);
}

float Random::Value() { return float(A().rng() >> 8) / float(1u << 24); }

}  // namespace rungle
