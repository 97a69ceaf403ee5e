#pragma once
// Assets: the game's named assets — text assets and typed data assets — found by name in the
// asset folder, or first in an overlay folder a test gives. "Rungle/Level 12" resolves to
// "<folder>/Rungle/Level 12.json" (data) and "words/accepted" to "<folder>/words/accepted.txt"
// (text). Loaded texts are cached until released.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rungle {

class Assets {
public:
    /// The folders searched, overlay first. The default is "assets" beside the executable.
    static void SetFolders(std::vector<std::string> folders);
    static const std::vector<std::string>& Folders();

    /// A text asset's whole text, or nullopt (logged) when no folder has it.
    static std::optional<std::string> LoadText(const std::string& name);
    /// A data asset parsed as JSON, or nullopt (logged) when missing or malformed.
    static std::optional<nlohmann::json> LoadData(const std::string& name);
    /// The file a name resolves to with this extension, or "" when none exists.
    static std::string Resolve(const std::string& name, const std::string& extension);
    /// Forgets a cached asset; the next load reads it again.
    static void Release(const std::string& name);
    static void ReleaseAll();
};

}  // namespace rungle
