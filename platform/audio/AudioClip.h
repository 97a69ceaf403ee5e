#pragma once
// AudioClip: one decoded sound — mono samples in [-1, 1] at a sample rate — and the clip cache
// that loads clips by asset name ("sounds/click" → "<assets>/sounds/click.wav"). Clips are
// shared and never change once loaded, so the mixer's thread may read them while the main
// thread holds them. Knows nothing of players or devices.
#include <memory>
#include <string>
#include <vector>

namespace rungle {

struct AudioClip {
    std::string name;          ///< the asset name it was loaded under, or a name given in code
    int sampleRate = 22050;    ///< frames per second
    std::vector<float> samples;  ///< mono, -1..1

    float lengthSec() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClips {
public:
    /// The clip of a WAV asset, loaded once and cached; null (logged once) when the asset is
    /// missing or not a WAV this reader knows.
    static ClipRef Load(const std::string& assetName);
    /// Forgets every cached clip; clips still held elsewhere stay valid.
    static void ReleaseAll();
};

}  // namespace rungle
