#pragma once
// App: boots and tears down one run of the game — data folder, log file, preference store,
// assets, random seed, the engine and its scenes — so that the desktop loop and the headless
// driver start the same game, and a restart is a shutdown and a boot on the same data folder.
#include <memory>
#include <string>
#include <vector>

namespace rungle {

class Engine;

struct AppOptions {
    std::string dataFolder;                  ///< empty: the default data folder
    std::vector<std::string> assetFolders;   ///< overlays searched before the game's own assets
    std::string startScene = "Loading";
    unsigned seed = 20261222;
    bool headless = false;
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    void Boot();
    void Shutdown();
    bool running() const { return engine_ != nullptr; }
    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }

    /// The game's own asset folder: "assets" beside the executable, or $RUNGLE_ASSETS.
    static std::string GameAssetFolder();

private:
    AppOptions options_;
    std::unique_ptr<Engine> engine_;
};

/// Registers every scene builder of the game with the engine.
void RegisterScenes(Engine& engine);

}  // namespace rungle
