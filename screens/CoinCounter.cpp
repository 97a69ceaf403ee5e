/*
 * Mirrors the wallet balance on screen while enabled: enabling subscribes to wallet changes and
 * redraws, and disabling unsubscribes. The counter enabled last holds Instance, and keeps it while
 * disabled. Button_Plus opens the shop and, when home was showing, hands it the home screen to
 * return to.
 */
#include "screens/CoinCounter.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/CoinManage.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "presentation/SoundManager.h"
#include "screens/HomeUI.h"
#include "screens/ShopGemUI.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { CoinCounter::Instance = nullptr; });
    return true;
}();

}  // namespace

void CoinCounter::OnEnable() {
    Instance = this;
    if (!childObj) childObj = gameObject().GetChild(0);
    listener_ = CoinManage::onCoinChange.Add([this] { UpdateCoinText(); });
    // Catches up with changes made while the listener was off.
    UpdateCoinText();
}

void CoinCounter::OnDisable() { CoinManage::onCoinChange.Remove(listener_); }

void CoinCounter::OnDestroy() {
    // A newer counter may already hold Instance, and it must survive the end of this one.
    if (Instance == this) Instance = nullptr;
}

void CoinCounter::UpdateCoinText() {
    shown_ = CoinManage::GetGem();
    if (coinText) coinText->SetText(std::to_string(shown_));
}

void CoinCounter::Active() {
    if (childObj) childObj->SetActive(true);
}

void CoinCounter::Deactive() {
    if (childObj) childObj->SetActive(false);
}

void CoinCounter::Button_Plus() {
    SoundManager::Play(SFX::clickSFX);
    if (!ShopGemUI::Instance) return;
    const bool fromHome = HomeUI::Instance && HomeUI::Instance->IsShown();
    ShopGemUI::Instance->Active();
    if (fromHome) {
        ShopGemUI::Instance->lastPanel = HomeUI::Instance;
        HomeUI::Instance->Deactive();
    }
}

void CoinCounter::Describe(nlohmann::json& out) const { out["coins"] = shown_; }

}  // namespace rungle
