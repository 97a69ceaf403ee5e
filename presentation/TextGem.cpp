/*
 * Ties a coin label to the counter's change signal between enable and disable.
 */
#include "presentation/TextGem.h"

#include "data/CoinManage.h"
#include "presentation/LabelCoin.h"

namespace rungle {

void TextGem::OnEnable() {
    if (!isAutoUpdateText) return;
    listener_ = LabelCoin::onCoinTextChanged.Add([this](const std::string& text) { UpdateText(text); });
    // The signal brings later changes only, so the current count is written here.
    SetQuietly(gameObject(), std::to_string(CoinManage::GetGem()));
}

void TextGem::OnDisable() {
    if (!isAutoUpdateText) return;
    listener_.Reset();
}

}  // namespace rungle
