/*
 * Turns a JSON data asset into a table of loaded clips and answers lookups by sound name. Load
 * checks each entry and keeps only clips that loaded, so the lists it builds hold no null. GetClip
 * and GetWinClip then read those lists without changing them, and yield null when nothing fits.
 */
#include "presentation/SoundPrefab.h"

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace rungle {
namespace {

/// A string field of a JSON object, or "" when it is missing or not a string.
std::string Str(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) return "";
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

ClipRef Pick(const std::vector<ClipRef>& list) {
    if (list.empty()) return nullptr;
    return list[size_t(Random::Range(int(list.size())))];
}

/// The clips named in a JSON array of asset names; bad entries are logged and skipped.
std::vector<ClipRef> ClipList(const nlohmann::json& table, const char* key, const std::string& asset) {
    // A missing key gives an empty list without a log; only a value of the wrong type is reported.
    std::vector<ClipRef> out;
    auto it = table.find(key);
    if (it == table.end()) return out;
    if (!it->is_array()) {
        Log::Error(Format("sound: '%s' in %s is not a list, left empty", key, asset.c_str()));
        return out;
    }
    for (auto& entry : *it) {
        if (!entry.is_string()) {
            Log::Error(Format("sound: an entry of '%s' in %s is not a clip name, skipped", key, asset.c_str()));
            continue;
        }
        // Repeated names are kept, which weights the draw: ["a", "a", "b"] gives "a" two of the
        // three slots.
        if (ClipRef clip = AudioClips::Load(entry.get<std::string>())) out.push_back(clip);
    }
    return out;
}

}  // namespace

ClipRef SoundPrefab::GetClip(SFX name) const {
    if (name == SFX::scream) return Pick(ScreamClip);
    if (name == SFX::singleCoin) return Pick(coinClips);
    // The first match wins, so a later entry with the same name is never returned here.
    for (auto& s : clips)
        if (s.name == name) return s.clip;
    return nullptr;
}

ClipRef SoundPrefab::GetWinClip() const { return Pick(winClips); }

std::optional<SoundPrefab> SoundPrefab::Load(const std::string& assetName) {
    auto data = Assets::LoadData(assetName);
    if (!data) return std::nullopt;
    if (!data->is_object()) {
        Log::Error(Format("sound: %s is not a sound table", assetName.c_str()));
        return std::nullopt;
    }
    SoundPrefab table;
    // Missing or non-array "clips" is passed over silently and the other lists still load, so an
    // asset of {} gives an empty table, not nullopt.
    if (auto it = data->find("clips"); it != data->end() && it->is_array()) {
        for (auto& entry : *it) {
            std::string name = Str(entry, "name");
            std::string clip = Str(entry, "clip");
            auto sfx = SfxFromName(name);
            if (!sfx) {
                Log::Error(Format("sound: %s names an unknown sound '%s', skipped", assetName.c_str(), name.c_str()));
                continue;
            }
            // Tested after the name, so an unknown name is logged even without a clip. A missing
            // or non-string "clip" also ends here, unlogged.
            if (clip.empty()) continue;  // a name that deliberately plays nothing
            if (ClipRef c = AudioClips::Load(clip)) table.clips.push_back({c, *sfx});
        }
    }
    table.coinClips = ClipList(*data, "coinClips", assetName);
    table.winClips = ClipList(*data, "winClips", assetName);
    table.ScreamClip = ClipList(*data, "ScreamClip", assetName);
    return table;
}

}  // namespace rungle
