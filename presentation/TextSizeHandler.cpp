/*
 * Copies the stored text size percentage into the engine-wide text scale, on waking and after each
 * preference change.
 */
#include "presentation/TextSizeHandler.h"

#include "data/AccessPrefs.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace rungle {

void TextSizeHandler::Apply() {
    const int percent = AccessPrefs::TextSize();
    // 115 gives 1.15. Other accessibility changes also call this, so an unchanged scale returns
    // early.
    if (Text::TextScale() == float(percent) / 100.0f) return;
    Text::SetTextScale(float(percent) / 100.0f);
    Log::Info(Format("TEXT SIZE: %d %%", percent));
}

void TextSizeHandler::Awake() {
    Apply();
    listener_ = AccessPrefs::onChanged.Add([] { Apply(); });
}

void TextSizeHandler::OnDestroy() {
    listener_.Reset();
    Text::SetTextScale(1.0f);
}

}  // namespace rungle
