/*
 * Finds named assets by trying each folder in order, and reads them as text or as JSON. Both
 * loaders get their path from Resolve, where the first folder that has the file wins. Texts then
 * stay in a cache shared by all calls, while JSON is read and parsed again each time.
 */
#include "platform/Assets.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace rungle {
namespace {

struct AssetState {
    std::vector<std::string> folders{"assets"};
    std::map<std::string, std::string> texts;
};

AssetState& S() {
    static AssetState s;
    return s;
}

// The ".." test is a plain substring search, so a name such as "Level..1" is refused too.
bool SafeName(const std::string& name) {
    // Names come from code and level numbers, but never let one climb out of the asset folder.
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

}  // namespace

void Assets::SetFolders(std::vector<std::string> folders) {
    S().folders = std::move(folders);
    // A cached text may come from a folder that is no longer searched, so the cache goes with the
    // old list.
    S().texts.clear();
}

const std::vector<std::string>& Assets::Folders() { return S().folders; }

std::string Assets::Resolve(const std::string& name, const std::string& extension) {
    if (!SafeName(name)) return "";
    for (auto& folder : S().folders) {
        std::string path = Files::Join(folder, name + extension);
        if (Files::Exists(path)) return path;
    }
    return "";
}

std::optional<std::string> Assets::LoadText(const std::string& name) {
    auto& s = S();
    // A hit skips the disk, so a changed file is seen only after a release.
    if (auto it = s.texts.find(name); it != s.texts.end()) return it->second;
    std::string path = Resolve(name, ".txt");
    if (path.empty()) {
        Log::Error(Format("assets: no text asset named '%s'", name.c_str()));
        return std::nullopt;
    }
    auto text = Files::ReadAll(path);
    // A failed read is not cached, so the next call tries again.
    if (text) s.texts[name] = *text;
    return text;
}

std::optional<nlohmann::json> Assets::LoadData(const std::string& name) {
    std::string path = Resolve(name, ".json");
    if (path.empty()) {
        Log::Error(Format("assets: no data asset named '%s'", name.c_str()));
        return std::nullopt;
    }
    auto text = Files::ReadAll(path);
    if (!text) return std::nullopt;
    auto data = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (data.is_discarded()) {
        Log::Error(Format("assets: data asset '%s' (%s) is not valid JSON", name.c_str(), path.c_str()));
        return std::nullopt;
    }
    return data;
}

void Assets::Release(const std::string& name) { S().texts.erase(name); }
void Assets::ReleaseAll() { S().texts.clear(); }

}  // namespace rungle
