#pragma once
// BannerBand: keeps a full-screen panel clear of the advertising banner. While the banner strip
// shows along the bottom of the screen the panel's rectangle ends above it, so the bars pinned to
// the panel's bottom edge (the keyboard and Submit, Next and Home) move up by the strip's height
// and no control ever sits under it; when the strip goes the panel reaches the edge again.
// Knows nothing of what the panel shows.
#include "platform/Component.h"

namespace rungle {

class BannerBand : public ComponentOf<BannerBand> {
public:
    /// Height of the banner strip in reference units. 150, the strip's own height.
    float bandHeight = 150;
    /// Whether the band is left free now (the dump shows it).
    bool clear = false;

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Describe(nlohmann::json& out) const override;

private:
    void Apply();
};

}  // namespace rungle
