#include "platform/backends/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <map>
#include <string>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/Sharing.h"
#include "platform/backends/web/WebJs.h"
#include "platform/notify/Notifications.h"

namespace rungle {
namespace {

const std::string kFilePrefix = "file/";

class WebNotifier : public INotificationDisplay {
public:
    bool Show(const ScheduledNotification& n) override {
        // Not allowed (or not asked): nothing is shown, and that is no failure of the game's.
        rungle_notify(n.title.c_str(), n.text.c_str());
        return true;
    }
    void CloseAll() override {}
};

class WebHaptics : public HapticsDevice {
public:
    void Play(HapticPattern pattern, const HapticOptions& options) override {
        (void)pattern;
        (void)options;
        rungle_vibrate(40);  // a short buzz is all navigator.vibrate can say
    }
};

/// The shares the page has not answered yet, by the number it was given.
std::map<int, Sharing::Done>& PendingShares() {
    static std::map<int, Sharing::Done> pending;
    return pending;
}

bool ShareOnPage(const std::string& text, Sharing::Done done) {
    static int next = 0;
    const int id = ++next;
    PendingShares()[id] = std::move(done);
    if (rungle_share_text(text.c_str(), id)) return true;
    // Neither a share sheet nor a clipboard the page may write to.
    Sharing::Done refused = std::move(PendingShares()[id]);
    PendingShares().erase(id);
    if (refused) refused("Failed", "clipboard");
    return false;
}

}  // namespace

extern "C" {
/// The page's answer to share `id`: `result` 0 completed, 1 dismissed, 2 failed; `sheet` 1 when the
/// share sheet took it, 0 the clipboard.
EMSCRIPTEN_KEEPALIVE void rungle_web_share_done(int id, int result, int sheet) {
    auto it = PendingShares().find(id);
    if (it == PendingShares().end()) return;
    Sharing::Done done = std::move(it->second);
    PendingShares().erase(it);
    static const char* const kResults[] = {"Completed", "Dismissed", "Failed"};
    if (!done) return;
    std::string name = kResults[result >= 0 && result <= 2 ? result : 2];
    std::string target = sheet ? "share sheet" : "clipboard";
    // The page answers between frames; the game hears it in a frame, which the post wakes for.
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Post([done = std::move(done), name, target] { done(name, target); });
    else
        done(name, target);
}
}

void RestoreAndKeepDataFiles(const std::string& dataFolder) {
    Files::MakeFolders(dataFolder);
    int restored = 0;
    for (const std::string& key : web::StoreKeys(kFilePrefix)) {
        web::StoreValue v = web::StoreGet(key);
        std::string name = key.substr(kFilePrefix.size());
        if (!v.found || name.empty() || name.find('/') != std::string::npos) continue;
        restored += Files::WriteAtomic(Files::Join(dataFolder, name), v.bytes) ? 1 : 0;
    }
    Log::Info(Format("web: %d data files restored from the page's storage", restored));
    const std::string prefix = dataFolder + "/";
    Files::SetSavedHook([prefix](const std::string& path, std::string_view bytes) {
        if (path.compare(0, prefix.size(), prefix) != 0) return;
        std::string name = path.substr(prefix.size());
        if (name.find('/') != std::string::npos) return;
        if (!web::StoreSet(kFilePrefix + name, std::string(bytes)))
            Log::Error("web: cannot keep " + name + " in the page's storage (full or blocked); it lasts this visit only");
    });
}

void InstallWebServices() {
    // A page may only ask its own site (others refuse it unless they allow us), so the web
    // stages of the internet check ask the site's probe; a value from the address still wins.
    for (const char* name : {"netPageA", "netPageB", "netTimeApi", "netDateServer"})
        if (Application::SceneValue(name).empty()) Application::SetSceneValue(name, "probe");
    Sharing::SetSheet(ShareOnPage);
    Application::SetUrlOpener([](const std::string& url) { rungle_open_url(url.c_str()); });
    Notifications::SetDisplay(std::make_unique<WebNotifier>());
    Haptics::SetDevice(std::make_unique<WebHaptics>());
}

}  // namespace rungle
