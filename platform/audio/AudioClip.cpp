#include "platform/audio/AudioClip.h"

#include <limits>
#include <map>

#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"

namespace rungle {
namespace {

/// Loaded clips, and the silent stand-ins of names that failed (logged once, retried only when
/// AssetArrived names them).
std::map<std::string, ClipRef>& Cache() {
    static std::map<std::string, ClipRef> cache;
    return cache;
}

/// A clip being decoded across frames. The cache hands out the same clip read-only; only frames
/// below `decoded` are read by anyone else, so writing past it needs no lock.
struct Decoding {
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<std::atomic<size_t>> decoded;
    std::unique_ptr<VorbisReader> reader;
};

std::vector<Decoding>& Decodings() {
    static std::vector<Decoding> decodings;
    return decodings;
}

ClipRef StandIn(const std::string& assetName) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = assetName;
    clip->missing = true;
    return clip;
}

/// Decodes up to `budget` frames of one clip (less what it uses); true when the clip is done.
bool Step(Decoding& d, size_t& budget) {
    const size_t length = d.clip->samples.size();
    const size_t at = d.reader->framesRead();
    const size_t want = std::min(budget, length - at);
    const size_t got = d.reader->Read(d.clip->samples.data() + at, want);
    budget -= got;
    const bool done = at + got >= length || got < want;
    if (done && at + got < length)
        Log::Error(Format("audio: clip '%s' is damaged: decoding stopped at %.2f s of %.2f s, the rest is silent", d.clip->name.c_str(),
                          double(at + got) / d.clip->sampleRate, double(length) / d.clip->sampleRate));
    // A damaged stream counts as decoded to its end (silence), so no voice waits for it.
    d.decoded->store(done ? length : at + got, std::memory_order_release);
    return done;
}

/// Reads an asset's file, the Ogg one first: an Ogg clip comes back decoding (its first slice
/// done), a WAV clip whole; a stand-in with one log line when neither can be read.
ClipRef Read(const std::string& assetName) {
    std::string oggPath = Assets::Resolve(assetName, ".ogg");
    std::string path = oggPath.empty() ? Assets::Resolve(assetName, ".wav") : oggPath;
    if (path.empty()) {
        Log::Error(Format("audio: no clip named '%s' in the asset folders", assetName.c_str()));
        return StandIn(assetName);
    }
    auto bytes = Files::ReadAll(path);
    if (!bytes) {
        Log::Error(Format("audio: cannot read %s", path.c_str()));
        return StandIn(assetName);
    }
    if (oggPath.empty()) {
        if (auto decoded = WavReader::Decode(*bytes, assetName)) return std::make_shared<const AudioClip>(std::move(*decoded));
        return StandIn(assetName);
    }
    auto reader = VorbisReader::Open(std::move(*bytes), assetName);
    if (!reader) return StandIn(assetName);
    auto clip = std::make_shared<AudioClip>();
    clip->name = assetName;
    clip->sampleRate = reader->sampleRate();
    clip->samples.assign(reader->lengthFrames(), 0.0f);
    auto decoded = std::make_shared<std::atomic<size_t>>(0);
    clip->decoded = decoded;
    Decoding d{clip, decoded, std::move(reader)};
    size_t budget = AudioClips::kDecodeFramesPerSlice;
    if (!Step(d, budget)) Decodings().push_back(std::move(d));
    return clip;
}

std::string AssetName(std::string name) {
    for (const char* extension : {".ogg", ".wav"})
        if (name.size() > 4 && name.compare(name.size() - 4, 4, extension) == 0) return name.substr(0, name.size() - 4);
    return name;
}

}  // namespace

ClipRef AudioClips::Load(const std::string& assetName) {
    auto& cache = Cache();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    ClipRef clip = Read(assetName);
    cache[assetName] = clip;
    return clip;
}

ClipRef AudioClips::Current(const ClipRef& clip) {
    if (!clip || !clip->missing) return clip;
    auto it = Cache().find(clip->name);
    return it != Cache().end() && !it->second->missing ? it->second : clip;
}

void AudioClips::AssetArrived(const std::string& clipName) {
    const std::string assetName = AssetName(clipName);
    auto& cache = Cache();
    auto it = cache.find(assetName);
    if (it == cache.end()) {
        Log::Info(Format("audio: clip '%s' arrived before it was asked for; it loads when asked", assetName.c_str()));
        return;
    }
    if (!it->second->missing) return;  // loaded already: the file that is playing stays
    ClipRef clip = Read(assetName);
    cache[assetName] = clip;
    if (clip->missing) return;  // Read said why
    Log::Info(Format("audio: clip '%s' arrived (%.2f s)", assetName.c_str(), double(clip->lengthSec())));
    OnArrived().Invoke(clip);
}

CallbackList<const ClipRef&>& AudioClips::OnArrived() {
    static CallbackList<const ClipRef&> list;
    return list;
}

bool AudioClips::DecodeSlice(size_t maxFrames) {
    auto& list = Decodings();
    size_t budget = maxFrames;
    while (!list.empty() && budget > 0) {
        if (!Step(list.front(), budget)) break;  // the budget is spent
        list.erase(list.begin());
    }
    return !list.empty();
}

void AudioClips::FinishDecoding() {
    while (DecodeSlice(std::numeric_limits<size_t>::max())) {
    }
}

size_t AudioClips::decodingCount() { return Decodings().size(); }

void AudioClips::ReleaseAll() { Cache().clear(); }

}  // namespace rungle
