#include "presentation/TextGem.h"

#include "data/CoinManage.h"
#include "presentation/LabelCoin.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace rungle {

void TextGem::OnEnable() {
    if (!isAutoUpdateText) return;
    listener_ = LabelCoin::onCoinTextChanged.Add([this](const std::string& text) { UpdateText(text); });
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    if (tmp) tmp->SetText(std::to_string(CoinManage::GetGem()));
}

void TextGem::OnDisable() {
    if (!isAutoUpdateText) return;
    LabelCoin::onCoinTextChanged.Remove(listener_);
    listener_ = 0;
}

void TextGem::UpdateText(const std::string& content) { Show(content); }

void TextGem::Show(const std::string& text) {
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    if (!tmp) return;
    if (isUsingAnim) {
        if (!animator) animator = gameObject().GetComponent<Animator>();
        if (animator) animator->SetTrigger("in");
    }
    tmp->SetText(text);
}

void TextGem::RemapReferences(const CloneMap& map) {
    tmp = map.MapComponent(tmp);
    animator = map.MapComponent(animator);
}

}  // namespace rungle
