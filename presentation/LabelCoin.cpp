/*
 * Copies the wallet balance into the labels, then announces the shown text through
 * onCoinTextChanged. Start collects the animators and subscribes before the first fill, and later
 * wallet changes go through the same UpdateCoinText.
 */
#include "presentation/LabelCoin.h"

#include <string>

#include "data/AccessPrefs.h"
#include "data/CoinManage.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace rungle {
void LabelCoin::OnEnable() { RegisterInstance(Instance, this); }

void LabelCoin::Start() {
    coinTextAnim.clear();
    // A missing label still adds a null entry, so animator and label indexes stay matched.
    for (auto* label : coinText) coinTextAnim.push_back(label ? label->gameObject().GetComponent<Animator>() : nullptr);
    walletListener_ = CoinManage::onCoinChange.Add([this] { UpdateCoinText(); });
    UpdateCoinText();
    childObj = gameObject().GetChild(0);
}

void LabelCoin::UpdateCoinText() {
    // Without label 0 nothing is written or announced, but the first fill still counts as done.
    if (!coinText.empty() && coinText[0]) {
        coinText[0]->SetText(std::to_string(CoinManage::GetGem()));
        // The list is empty until Start, so an earlier call writes the text without a bounce.
        Animator* anim = coinTextAnim.empty() ? nullptr : coinTextAnim[0];
        // The first fill shows the balance without a bounce.
        if (!first && anim && anim->gameObject().activeInHierarchy() && !AccessPrefs::ReducedMotion()) anim->SetTrigger("in");
        for (size_t i = 1; i < coinText.size(); ++i)
            if (coinText[i]) coinText[i]->SetText(coinText[0]->text());
        onCoinTextChanged.Invoke(coinText[0]->text());
    }
    first = false;
}

void LabelCoin::Active() {
    if (childObj) childObj->SetActive(true);
}

void LabelCoin::Deactive() {
    if (childObj) childObj->SetActive(false);
}

void LabelCoin::Button_Plus() {
    SoundManager::Play(SFX::clickSFX, 1, 0);
    onPlus.Invoke();
}

// coinTextAnim is not mapped here; Start rebuilds it from coinText.
void LabelCoin::RemapReferences(const CloneMap& map) {
    for (auto*& t : coinText) t = map.MapComponent(t);
    coinIconTrans = map.MapComponent(coinIconTrans);
    childObj = map.Map(childObj);
}

}  // namespace rungle
