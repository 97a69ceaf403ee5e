#pragma once
// Rungle_LevelData: one level record — the word chain from the start word to the end word and the
// number of moves of the best chain. Loaded by name from a data asset ("Rungle/Level 12" is the
// file "Rungle/Level 12.json"). A record the puzzle could not play (missing, not JSON, wrong
// fields, fewer than two words, a word that is not four lower-case letters) is refused with a
// message that names the asset and the fault. Knows nothing of progress or of the board.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GameMode.h"

namespace rungle {

class Rungle_LevelData {
public:
    /// Moves of the best chain, the end word included; 3 to 10 in the shipped levels.
    std::int32_t best = 0;
    /// The chain: first entry the start word, last entry the end word; only those two are read.
    std::vector<std::string> listWord;
    /// The asset's own name, "Level 12": tells one record from another.
    std::string name;

    /// Sets the init flag if it is not set yet.
    void Init();
    /// Sets the init flag.
    void ForceInit();

    /// "Rungle/Level 12".
    static std::string AssetName(GameMode mode, int level);
    /// Loads and checks a record; throws std::runtime_error naming the asset and the fault.
    static std::unique_ptr<Rungle_LevelData> Load(const std::string& assetName);
    /// Checks a parsed record; nullopt with the fault in `why`.
    static std::optional<Rungle_LevelData> FromJson(const nlohmann::json& data, std::string name, std::string& why);

private:
    bool isInit = false;
};

}  // namespace rungle
