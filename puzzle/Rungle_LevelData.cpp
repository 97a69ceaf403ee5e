/*
 * Turns a JSON asset into a checked level record. Load fetches the asset by name and passes the
 * parsed value to FromJson, which returns either a complete record or nothing plus a reason. Load
 * turns a missing asset and a refused record alike into a std::runtime_error, so its caller has no
 * null result to handle.
 */
#include "puzzle/Rungle_LevelData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "puzzle/WordLength.h"

namespace rungle {
namespace {

// Compares plain character ranges, so the locale plays no part, and a capital or any byte of a
// multi-byte UTF-8 letter is refused.
bool IsPuzzleWord(const std::string& word) {
    return word.size() == size_t(WORD_LENGTH) && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

void Rungle_LevelData::Init() {
    if (!isInit) isInit = true;
}

void Rungle_LevelData::ForceInit() { isInit = true; }

std::string Rungle_LevelData::AssetName(GameMode mode, int level) {
    return GameModeName(mode) + "/Level " + std::to_string(level);
}

std::unique_ptr<Rungle_LevelData> Rungle_LevelData::Load(const std::string& assetName) {
    auto data = Assets::LoadData(assetName);
    if (!data) throw std::runtime_error("level: no level record '" + assetName + "' (missing or not JSON)");
    // "Rungle/Level 12" gives "Level 12". Without a slash, npos + 1 wraps to 0 and the whole name
    // is kept.
    std::string ownName = assetName.substr(assetName.find_last_of('/') + 1);
    std::string why;
    auto record = FromJson(*data, ownName, why);
    if (!record) throw std::runtime_error("level: record '" + assetName + "' is malformed: " + why);
    return std::make_unique<Rungle_LevelData>(std::move(*record));
}

std::optional<Rungle_LevelData> Rungle_LevelData::FromJson(const nlohmann::json& data, std::string name, std::string& why) {
    if (!data.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    auto best = data.find("best");
    if (best == data.end() || !best->is_number_integer()) {
        why = "\"best\" is missing or not a whole number";
        return std::nullopt;
    }
    // A chain has at least one move, and the grade compares moves against it.
    auto bestValue = best->get<long long>();
    // Tested as long long before the cast to 32 bits, so 3000000000 is refused instead of
    // narrowed.
    if (bestValue < 1 || bestValue > std::numeric_limits<std::int32_t>::max()) {
        why = "\"best\" is " + std::to_string(bestValue) + ", not a move count";
        return std::nullopt;
    }
    auto words = data.find("listWord");
    if (words == data.end() || !words->is_array() || words->size() < 2) {
        why = "\"listWord\" is missing or has fewer than two words";
        return std::nullopt;
    }
    Rungle_LevelData record;
    record.best = static_cast<std::int32_t>(bestValue);
    record.name = std::move(name);
    for (const auto& word : *words) {
        // The type test must come first, because get<std::string>() throws on a non-string. One
        // bad word refuses the whole record.
        if (!word.is_string() || !IsPuzzleWord(word.get<std::string>())) {
            why = "\"listWord\" holds " + word.dump() + ", not a four-letter lower-case word";
            return std::nullopt;
        }
        record.listWord.push_back(word.get<std::string>());
    }
    return record;
}

}  // namespace rungle
