#include "presentation/BannerBand.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/services/MediationService.h"
#include "platform/ui/RectTransform.h"

namespace rungle {

void BannerBand::Apply() {
    const auto* ads = MediationService::GetIfMade();
    const bool banner = ads && ads->bannerVisible();
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    // Only the bottom edge is ours; the sides and the top belong to the safe-area handler.
    Vec2 min = rt->offsetMin();
    const float want = banner ? bandHeight : 0;
    clear = banner;
    if (min.y == want) return;
    min.y = want;
    rt->SetOffsetMin(min);
}

void BannerBand::Describe(nlohmann::json& out) const { out["clear"] = clear; }

}  // namespace rungle
