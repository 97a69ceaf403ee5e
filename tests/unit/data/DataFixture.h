#pragma once
// A running engine on a fresh data folder and preference store of its own, with the game's
// assets; Restart() ends the run and starts another in the same process, as the driver does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/ITextLabel.h"

namespace rungle::test {

/// A text label that remembers what it was given.
struct LabelRecorder : ITextLabel {
    std::string text;
    void SetText(const std::string& t) override { text = t; }
};

inline bool Logged(const std::vector<LogLine>& lines, const std::string& part) {
    for (auto& line : lines)
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

class DataTest : public ::testing::Test {
protected:
    DataTest() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("rungle-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/assets");
        Files::SetDataFolder(folder);
        Prefs::Open(folder + "/prefs.db");
        savedAssetFolders = Assets::Folders();
        // Test assets first, then the game's own, then what the build adds (the cut fonts): a
        // font looked up here and missing would stay missing for every later test of the binary.
        Assets::SetFolders({folder + "/assets", std::string(RUNGLE_SOURCE_DIR) + "/assets", RUNGLE_BINARY_DIR "/assets"});
        engine = std::make_unique<Engine>();
    }
    ~DataTest() override {
        engine.reset();
        Prefs::Close();
        Files::ResetDataFolder();
        Assets::SetFolders(savedAssetFolders);
        std::filesystem::remove_all(folder);
    }

    GameObject& Top(const std::string& name) { return engine->persistentScene().AddObject(name); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60);
    }
    /// Ends this run (objects destroyed, class-level state reset) and starts a new engine.
    void Restart() {
        engine.reset();
        engine = std::make_unique<Engine>();
    }
    /// Writes a test asset under the overlay folder, e.g. "words/case.txt".
    void WriteAsset(const std::string& relativePath, const std::string& bytes) const {
        std::filesystem::path path = folder + "/assets/" + relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        Assets::ReleaseAll();
    }

    std::string folder;
    std::vector<std::string> savedAssetFolders;
    std::unique_ptr<Engine> engine;
};

}  // namespace rungle::test
