// The game in a page. The page passes its address's query as options (index.html turns
// "?adsAppKey=test" into "--set adsAppKey=test"); data lives in the page's storage and is
// mirrored into /data for the game's file code; the browser drives the frames from here on.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "data/AccessPrefs.h"
#include "platform/Log.h"
#include "platform/ScreenReader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/web/WebAudio.h"
#include "platform/backends/web/WebGlRenderer.h"
#include "platform/backends/web/WebLoop.h"
#include "platform/backends/web/WebServices.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiResources.h"

using namespace rungle;

namespace {

constexpr const char* kDataFolder = "/data";
/// Left out of the page's first download (scripts/web/build.sh) and fetched after the first frame.
constexpr const char* kLateAssets = "sounds/theme.ogg";

// The page outlives main(): everything the frames use lives here.
struct Page {
    std::unique_ptr<App> app;
    UiRenderer ui;
    std::unique_ptr<WebGlRenderer> gl;
};
Page page;

bool Draw(int widthPx, int heightPx, bool force) {
    bool changed = page.ui.Rebuild(widthPx, heightPx);
    if (!changed && !force) return false;
    if (!page.gl) page.gl = std::make_unique<WebGlRenderer>(UiResources::Get().textures());
    page.gl->Clear(UiRenderer::CLEAR_COLOR, widthPx, heightPx);
    page.gl->Render(page.ui.list(), widthPx, heightPx);
    return true;
}

}  // namespace

extern "C" {
void rungle_page_fetch_late(const char* newlineSeparatedPaths);
void rungle_page_announce(const char* text);

/// A late asset is in the asset folder now ("sounds/theme.ogg").
EMSCRIPTEN_KEEPALIVE void rungle_web_asset_arrived(const char* path) {
    std::string name = path;
    name = name.substr(0, name.rfind('.'));  // clips are named without their extension
    AudioClips::AssetArrived(name);
}

/// The browser's prefers-reduced-motion, at start and whenever it changes.
EMSCRIPTEN_KEEPALIVE void rungle_web_reduced_motion(int reduce) { AccessPrefs::SetSystemReducedMotion(reduce != 0); }
}

int main(int argc, char** argv) {
    CommandLine cl;
    if (!Parse(argc, argv, cl)) return 2;
    // The console gets the warnings and errors; every line is in /data/rungle.log (rungle.log()).
    Log::SetEcho(cl.quiet ? LogEcho::Off : LogEcho::Problems);
    cl.app.dataFolder = kDataFolder;
    RestoreAndKeepDataFiles(kDataFolder);
    InstallWebServices();
    ScreenReader::SetSink([](const std::string& text) { rungle_page_announce(text.c_str()); });
    AudioMixer::Get().SetDevice(WebAudio::Open());
    page.app = std::make_unique<App>(cl.app);
    WebHooks hooks;
    hooks.boot = [] { page.app->Boot(); };
    hooks.draw = Draw;
    hooks.needsRedraw = [] { return page.ui.needsRedraw(); };
    hooks.afterFirstPresent = [] { rungle_page_fetch_late(kLateAssets); };
    RunWeb(std::move(hooks));
    return 0;
}
