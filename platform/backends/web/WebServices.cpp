#include "platform/backends/web/WebServices.h"

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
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

}  // namespace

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
    Clipboard::SetBackend([](const std::string& text) { return rungle_share_text(text.c_str()) != 0; });
    Application::SetUrlOpener([](const std::string& url) { rungle_open_url(url.c_str()); });
    Notifications::SetDisplay(std::make_unique<WebNotifier>());
    Haptics::SetDevice(std::make_unique<WebHaptics>());
}

}  // namespace rungle
