#pragma once
// SoundPrefab: the sound table — which clip stands behind each SFX name, and the alternatives
// drawn at random for the single coin, the win jingle and the scream. Loaded from a data asset:
//   { "clips": [ { "name": "clickSFX", "clip": "sounds/click" }, ... ],
//     "coinClips": ["sounds/coin_1", ...], "winClips": [...], "ScreamClip": [] }
// A name with no entry plays nothing. Knows nothing of players or switches.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "presentation/SFX.h"

namespace rungle {

/// One entry of the table.
struct Sound {
    ClipRef clip;
    SFX name = SFX::clickSFX;
};

class SoundPrefab {
public:
    std::vector<Sound> clips;
    std::vector<ClipRef> coinClips;
    std::vector<ClipRef> winClips;
    std::vector<ClipRef> ScreamClip;

    /// scream: a random element of ScreamClip; singleCoin: a random element of coinClips (neither
    /// looks at `clips`); any other name: the clip of the first entry named so, or null.
    ClipRef GetClip(SFX name) const;
    /// A random element of winClips, or null when it is empty.
    ClipRef GetWinClip() const;

    /// The table in a data asset ("sounds/SoundPrefab"); entries that name an unknown SFX or a
    /// clip that cannot be loaded are logged and left out. nullopt (logged) when the asset is
    /// missing or malformed.
    static std::optional<SoundPrefab> Load(const std::string& assetName);
};

}  // namespace rungle
