/*
 * Counts a shown strip down in game time, then switches its own object off; each show restarts the
 * count and takes the line breaks out of the label.
 */
#include "presentation/WarningBanner.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace rungle {

void WarningBanner::OnEnable() {
    leftSec_ = showSec;
    if (!label) return;
    const std::string& shown = label->text();
    std::string joined;
    for (size_t at = 0; at < shown.size();) {
        if (shown.compare(at, 4, "<br>") == 0) {
            joined += ' ';
            at += 4;
        } else {
            joined += shown[at++];
        }
    }
    if (joined != shown) label->SetText(joined);
}

void WarningBanner::Update() {
    leftSec_ -= Time::deltaTime();
    // The next frame is requested for the moment the time runs out: with 2.5 set and 0.5 gone, 2
    // seconds ahead.
    if (leftSec_ <= 0) gameObject().SetActive(false);
    else Engine::Current().RequestFrame(FrameWait::AfterGameSeconds(leftSec_));
}

void WarningBanner::Describe(nlohmann::json& out) const { out["leftSec"] = leftSec_; }

}  // namespace rungle
