#pragma once
// AudioClip: one decoded sound — mono samples in [-1, 1] at a sample rate — and the clip cache
// that loads clips by asset name: "sounds/theme" resolves to "<assets>/sounds/theme.ogg" (Ogg
// Vorbis, decoded across frames) or else "<assets>/sounds/theme.wav". Clips are shared; their
// samples never change once decoded, so the mixer's thread may read them while the main thread
// holds them. Knows nothing of players or devices.
//
// Sections: the clip · loading · clips that arrive late (the web build) · decoding in slices.
//
// Late clips. A clip missing (or unreadable) when it is first asked for is logged once and
// handed out as a silent stand-in (`missing` is true), so tables and players hold it like any
// other. When the file is put into the asset folder later, its owner calls
// AudioClips::AssetArrived("sounds/theme"): the clip is read again, and, once it decodes, a
// player that was asked to play it while it was missing starts it (unless it was stopped,
// paused, or given another clip meanwhile; see AudioPlayer).
//
// Decoding in slices. An Ogg clip is handed out at its full length at once, but only its first
// slice is decoded inside Load; the audio ticker decodes one more slice a frame
// (kDecodeFramesPerSlice frames, well ahead of playback), so no frame stalls on a long clip
// (the web build has a single thread). A voice that reaches frames not yet decoded waits there
// in silence. The theme (32 s) takes about 22 frames.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Callbacks.h"

namespace rungle {

struct AudioClip {
    std::string name;          ///< the asset name it was loaded under, or a name given in code
    int sampleRate = 22050;    ///< frames per second
    std::vector<float> samples;  ///< mono, -1..1; a clip still decoding has its full length, zeros past readyFrames()
    /// True for the silent stand-in of an asset that was missing or unreadable when it was
    /// loaded; AudioClips::AssetArrived reads it again and AudioClips::Current finds what replaced it.
    bool missing = false;
    /// Frames decoded so far, while the cache decodes the clip across frames; null for a clip
    /// whose samples were all there when it was made.
    std::shared_ptr<const std::atomic<size_t>> decoded;

    float lengthSec() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0; }
    /// Frames of `samples` that hold decoded sound; all of them once decoding is done. Any thread.
    size_t readyFrames() const {
        return decoded ? std::min(decoded->load(std::memory_order_acquire), samples.size()) : samples.size();
    }
};

using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClips {
public:
    /// Output frames an Ogg clip decodes per slice: ~1.5 s of sound at 22,050 Hz, about 0.3 ms
    /// on the desktop (bench/audio_bench.cpp).
    static constexpr size_t kDecodeFramesPerSlice = 32768;

    /// The clip of an asset, loaded once and cached: the ".ogg" file if there is one, else the
    /// ".wav". Never null: a missing or unreadable asset gives a silent stand-in (`missing`),
    /// logged once ("audio: no clip named ..." or "audio: cannot read clip ..."), not retried
    /// until AssetArrived names it. Main thread.
    static ClipRef Load(const std::string& assetName);
    /// The cache's clip for `clip`'s asset when `clip` is a stand-in whose asset has since
    /// arrived; otherwise `clip` itself (null stays null).
    static ClipRef Current(const ClipRef& clip);

    /// Tells the audio layer that an asset file was put into the asset folder after the game
    /// started (the web build downloads the music after the first screen shows). `clipName` is
    /// the asset name ("sounds/theme"; a trailing ".ogg" or ".wav" is ignored). A clip that was
    /// missing or unreadable when asked for is read again; when it now decodes, OnArrived runs
    /// and the players waiting for it start. A clip never asked for is left to load when asked;
    /// one already loaded is kept. Main thread.
    static void AssetArrived(const std::string& clipName);
    /// Called with the clip that replaced a stand-in, from AssetArrived.
    static CallbackList<const ClipRef&>& OnArrived();

    /// Decodes up to `maxFrames` more frames of the clips still decoding, oldest first; returns
    /// true while some remain. The audio ticker calls it once a frame. Main thread.
    static bool DecodeSlice(size_t maxFrames = kDecodeFramesPerSlice);
    /// Decodes every clip still decoding to its end (tests, tools).
    static void FinishDecoding();
    /// Clips still decoding.
    static size_t decodingCount();

    /// Forgets every cached clip; clips still held elsewhere stay valid and finish decoding.
    static void ReleaseAll();
};

}  // namespace rungle
