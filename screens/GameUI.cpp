#include "screens/GameUI.h"

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "flow/GameController.h"
#include "platform/Clipboard.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "presentation/BoosterButton.h"
#include "presentation/SoundManager.h"
#include "puzzle/LevelManager.h"
#include "puzzle/Rungle_GameplayController.h"
#include "screens/HomeUI.h"
#include "screens/SettingUI.h"
#include "screens/ShopGemUI.h"

namespace rungle {
namespace {

bool LevelDone() { return GameController::Instance && GameController::Instance->isLevelDone; }

}  // namespace

void GameUI::PostInit() {
    RegisterInstance(Instance, this);
    hintListener_ = PrefInfo::onHintChanged.Add([this] { SetupHintButton(); });
    skipListener_ = PrefInfo::onSkipChanged.Add([this] { SetupSkipButton(); });
}

void GameUI::OnDestroy() {
    PrefInfo::onHintChanged.Remove(hintListener_);
    PrefInfo::onSkipChanged.Remove(skipListener_);
}

void GameUI::OnShown() {
    SetupHintButton();
    SetupSkipButton();
}

void GameUI::SetupHintButton() {
    if (hintButton) hintButton->SetupOwn(PrefInfo::GetHint());
}

void GameUI::SetupSkipButton() {
    if (skipButton) skipButton->SetupOwn(PrefInfo::GetSkip());
}

void GameUI::SetupBoosterButton() {
    SetupHintButton();
    SetupSkipButton();
}

void GameUI::Update() {
    if (delayTimer > 0) delayTimer -= Time::deltaTime();
    const bool random = LevelManager::Instance && LevelManager::Instance->isRandom;
    if (randomTag && randomTag->activeSelf() != random) randomTag->SetActive(random);
}

void GameUI::OpenShop() {
    if (ShopGemUI::Instance) ShopGemUI::Instance->Active();
}

void GameUI::Button_Hint() {
    if (delayTimer > 0) return;
    delayTimer = 0.1f;
    if (LevelDone()) return;
    SoundManager::Play(SFX::clickSFX);
    if (PrefInfo::GetHint() <= 0) {
        if (CoinManage::GetGem() < hintPrice) {
            OpenShop();
            return;
        }
        CoinManage::AddGem(-hintPrice);
    } else {
        PrefInfo::AddHint(-1);
    }
    if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->Hint();
}

void GameUI::Button_Skip() {
    if (delayTimer > 0) return;
    delayTimer = 0.1f;
    if (LevelDone()) return;
    SoundManager::Play(SFX::clickSFX);
    GameController* flow = GameController::Instance;
    if (PrefInfo::GetSkip() > 0) {
        PrefInfo::AddSkip(-1);
        if (flow) flow->SkipLevel();
        return;
    }
    if (CoinManage::GetGem() < skipPrice) {
        OpenShop();
        return;
    }
    if (flow) flow->SkipLevel();
    CoinManage::AddGem(-skipPrice);
}

void GameUI::Button_Replay() {
    GameController* flow = GameController::Instance;
    if (!flow || !flow->isPlaying || flow->isLevelDone) return;
    SoundManager::Play(SFX::clickSFX);
    flow->Replay();
}

void GameUI::Button_Home() {
    if (LevelDone() || delayTimer > 0) return;
    delayTimer = 0.1f;
    SoundManager::Play(SFX::clickSFX);
    Deactive();
    if (HomeUI::Instance) HomeUI::Instance->Active();
    if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.9f, 0.5f);
}

void GameUI::Button_Submit() {
    SoundManager::Play(SFX::clickSFX);
    if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->OnSubmitClick();
}

void GameUI::Button_Setting() {
    SoundManager::Play(SFX::clickSFX);
    if (SettingUI::Instance) SettingUI::Instance->Active(1);
}

void GameUI::Button_Share() {
    SoundManager::Play(SFX::clickSFX);
    StopCoroutine(share_);
    share_ = StartCoroutine(ShareIE());
}

Sequence GameUI::ShareIE() {
    co_await WaitEndOfFrame();
    // No share sheet on the desktop: the text and the link go to the clipboard, with a short note.
    const bool copied = Clipboard::SetText(ShareText());
    Log::Info(std::string("Share result: ") + (copied ? "Completed" : "Failed") + ", selected app: clipboard");
    if (copied && shareNotice) {
        shareNotice->SetActive(true);
        StartCoroutine(HideShareNoticeIE());
    }
}

std::string GameUI::ShareText() const {
    const LevelManager* levels = LevelManager::Instance;
    std::string what = "I'm climbing word ladders in Rungle";
    if (levels && levels->isRandom) what = "I've climbed every Rungle ladder and I'm on random ones now";
    else if (levels && levels->currentLevel > 0) what = "I'm on level " + std::to_string(levels->currentLevel) + " of Rungle";
    return std::string(SHARE_SUBJECT) + "\n" + what +
           ": from word to word, one letter at a time. Can you climb it?\n" + storeLink;
}

Sequence GameUI::HideShareNoticeIE() {
    co_await WaitRealSeconds(1.5f);
    if (shareNotice) shareNotice->SetActive(false);
}

}  // namespace rungle
