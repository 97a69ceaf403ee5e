#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/audio/WavReader.h"

namespace rungle {
namespace {

/// Loaded clips, and null for names that failed once (not retried, logged once).
std::map<std::string, ClipRef>& Cache() {
    static std::map<std::string, ClipRef> cache;
    return cache;
}

}  // namespace

ClipRef AudioClips::Load(const std::string& assetName) {
    auto& cache = Cache();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    ClipRef clip;
    std::string path = Assets::Resolve(assetName, ".wav");
    if (path.empty()) {
        Log::Error(Format("audio: no clip named '%s' in the asset folders", assetName.c_str()));
    } else if (auto bytes = Files::ReadAll(path)) {
        if (auto decoded = WavReader::Decode(*bytes, assetName)) clip = std::make_shared<const AudioClip>(std::move(*decoded));
    } else {
        Log::Error(Format("audio: cannot read %s", path.c_str()));
    }
    cache[assetName] = clip;
    return clip;
}

void AudioClips::ReleaseAll() { Cache().clear(); }

}  // namespace rungle
