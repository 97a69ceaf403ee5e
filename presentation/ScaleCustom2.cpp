/*
 * Lays an element out for the screen's shape by using the aspect band as an index into lists of
 * scales and positions. A band without an entry is logged and that property is left alone.
 */
#include "presentation/ScaleCustom2.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AspectBand.h"
#include "presentation/SupportRectTransform.h"

namespace rungle {

void ScaleCustom2::Start() { Apply(AspectBand::Of(Application::screenSize())); }

void ScaleCustom2::Apply(int band) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    // A negative band turns into a huge index, so the size checks below catch it as well.
    size_t k = size_t(band);
    if (rt && bScale) {
        if (k < scales.size()) rt->localScale = {scales[k].x, scales[k].y};
        else Log::Error(Format("layout: '%s' has %zu scales, none for band %d", name().c_str(), scales.size(), band));
    }
    if (rt && bChangePosition) {
        if (k < positions.size()) rt->anchoredPosition = {positions[k].x, positions[k].y};
        else Log::Error(Format("layout: '%s' has %zu positions, none for band %d", name().c_str(), positions.size(), band));
    }
    // Runs whether or not the two flags are set, and after them.
    if (auto* support = gameObject().GetComponent<SupportRectTransform>()) {
        support->CheckPosition(band);
        support->CheckScale(band);
        support->CheckSize(band);
    }
}

}  // namespace rungle
