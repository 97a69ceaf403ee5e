// rungle: the game's entry point. Without options it opens the desktop window; --headless runs a
// driver script with no window and no audio device (see docs/driver.md).
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "platform/Files.h"
#include "platform/backends/sdl/DesktopLoop.h"
#include "platform/backends/sdl/DesktopNotifier.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/ui/UiRenderer.h"
#include "platform/notify/Notifications.h"
#include "platform/services/AnalyticsReport.h"
#include "platform/ui/UiResources.h"

using namespace rungle;

namespace {

/// Prints the recent analytics events of the data folder and a summary.
int ShowAnalytics(const CommandLine& cl) {
    if (!cl.app.dataFolder.empty()) Files::SetDataFolder(cl.app.dataFolder);
    return AnalyticsReport::Print(Files::Join(Files::DataFolder(), "analytics.db"), std::cout);
}

/// The window's terminal shows only what the player can act on, each line once; everything
/// goes to rungle.log, opened before the window so the display's and sound's lines land in it.
void StartDesktopLog(const CommandLine& cl) {
    Log::SetEcho(cl.quiet ? LogEcho::Off : LogEcho::Warnings);
    if (!cl.app.dataFolder.empty()) Files::SetDataFolder(cl.app.dataFolder);
    std::string path = Files::Join(Files::DataFolder(), "rungle.log");
    if (!Log::OpenFile(path)) Log::Warning(Format("cannot write the log file %s; is the data folder writable?", path.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (!Parse(argc, argv, cl)) return 2;
    Log::SetEcho(!cl.quiet);
    if (cl.listNotifications) return ListNotifications(cl);
    if (cl.showAnalytics) return ShowAnalytics(cl);
    if (cl.headless) return RunHeadless(cl);
    StartDesktopLog(cl);
    Notifications::SetDisplay(std::make_unique<DesktopNotifier>());
    App app(cl.app);
    Clipboard::SetBackend([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    DesktopHooks hooks;
    hooks.boot = [&] { app.Boot(); };
    // The SDL renderer is made with the window and must go before it does.
    std::unique_ptr<SdlRenderer> sdl;
    UiRenderer ui;
    hooks.shutdown = [&] {
        sdl.reset();
        app.Shutdown();
    };
    hooks.prepare = [&](int widthPx, int heightPx) { return ui.Rebuild(widthPx, heightPx) || ui.needsRedraw(); };
    hooks.draw = [&](SDL_Renderer* r, int, int) {
        if (!sdl) sdl = std::make_unique<SdlRenderer>(r, UiResources::Get().textures());
        sdl->Clear(UiRenderer::CLEAR_COLOR);
        sdl->Render(ui.list());
    };
    hooks.needsRedraw = [&] { return ui.needsRedraw(); };
    hooks.pump = [] { return DesktopNotifier::Pump(); };
    hooks.pumpEverySec = [] { return DesktopNotifier::Showing() ? DesktopNotifier::kPumpSec : 0.0; };
    return RunDesktop(hooks, Files::DataFolder());
}
