/*
 * Brings one run of the game up and down around a single Engine, whose pointer doubles as the
 * running flag. Boot settles the data folder first, because the log and the preference store are
 * opened inside it, then prepares assets, seed and run state before the engine loads the start
 * scene. Shutdown takes the engine down before the services under it, and the destructor calls it
 * too.
 */
#include "app/App.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"

namespace rungle {

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() { Shutdown(); }

std::string App::GameAssetFolder() {
    if (const char* env = std::getenv("RUNGLE_ASSETS"); env && *env) return env;
    std::error_code ec;
    // A failed read sets ec instead of throwing; then, or when no folder lies beside the
    // executable, the answer is "assets", relative to the working directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::exists(beside)) return beside.string();
    }
    return "assets";
}

void App::Boot() {
    if (engine_) return;
    if (!options_.dataFolder.empty()) Files::SetDataFolder(options_.dataFolder);
    const std::string& data = Files::DataFolder();
    if (!Log::OpenFile(Files::Join(data, "rungle.log")))
        Log::Error(Format("app: cannot write the log file in %s; logging to stderr only", data.c_str()));
    // A copy, so that a second Boot does not add the game's folder to the stored options again.
    std::vector<std::string> folders = options_.assetFolders;
    folders.push_back(GameAssetFolder());
    Assets::SetFolders(folders);
    Prefs::Open(Files::Join(data, "prefs.db"));
    Random::Seed(options_.seed);
    Application::SetHeadless(options_.headless);
    Application::ResetRun();

    engine_ = std::make_unique<Engine>();
    Log::SetClock([] { return Time::realtimeSinceStartup(); });
    Log::Info(Format("app: Rungle %s starting, data in %s", Application::version().c_str(), data.c_str()));
    RegisterScenes(*engine_);
    engine_->LoadScene(options_.startScene);
}

void App::Shutdown() {
    // Makes a repeated call harmless, such as the destructor's after an explicit Shutdown.
    if (!engine_) return;
    Log::Info("app: shutting down");
    // The engine goes first, while the log clock, preferences and assets are still in place for
    // its teardown.
    engine_.reset();
    Log::SetClock(nullptr);
    Prefs::Close();
    Assets::ReleaseAll();
}

}  // namespace rungle
