/*
 * Connects the play screen's buttons to the puzzle, the level flow and the wallet. Hint and Skip
 * use a held booster first, then coins, and open the shop when neither is enough; change signals
 * from PrefInfo redraw their buttons. Update runs the tap guard and fits the layout to daily or
 * random play. Taps on the board arrive through static hooks on Rungle_ItemTap, set in PostInit
 * and cleared in OnDestroy, and pass the same CanRewind test before the player is asked. Share and
 * the skip popup both draw on the puzzle's ReviewLadder.
 */
#include "screens/GameUI.h"

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "flow/DailyLadder.h"
#include "flow/GameController.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "presentation/BoosterButton.h"
#include "presentation/SoundManager.h"
#include "puzzle/LevelManager.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_ItemTap.h"
#include "screens/HomeUI.h"
#include "screens/RewindUI.h"
#include "screens/SettingUI.h"
#include "screens/ShareSheet.h"
#include "screens/ShopGemUI.h"
#include "screens/SkipLadderUI.h"

namespace rungle {
namespace {

// Without a GameController the level counts as not done.
bool LevelDone() { return GameController::Instance && GameController::Instance->isLevelDone; }

}  // namespace

void GameUI::PostInit() {
    RegisterInstance(Instance, this);
    hintListener_ = PrefInfo::onHintChanged.Add([this] { SetupHintButton(); });
    skipListener_ = PrefInfo::onSkipChanged.Add([this] { SetupSkipButton(); });
    Rungle_ItemTap::onTapped = [this](int row) { AskRewind(row); };
    Rungle_ItemTap::takesTap = [](int row) { return CanRewind(row); };
}

void GameUI::OnDestroy() {
    // The hook is static and captures this, so left in place it would call a destroyed screen on
    // the next tap.
    Rungle_ItemTap::onTapped = nullptr;
    Rungle_ItemTap::takesTap = nullptr;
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
    Engine::CountDown(delayTimer);
    const bool daily = GameController::Instance && GameController::Instance->isDaily;
    // Daily wins over random: the random tag stays hidden in a daily ladder even if isRandom is
    // still set.
    const bool random = LevelManager::Instance && LevelManager::Instance->isRandom && !daily;
    if (randomTag && randomTag->activeSelf() != random) randomTag->SetActive(random);
    // Skip should be visible exactly when play is not daily, so equal values mean the layout is
    // out of step. FollowDaily therefore runs on a change, not every frame.
    if (skipButton && skipButton->gameObject().activeSelf() == daily) FollowDaily(daily);
}

// Call only with skipButton set; Update has checked it.
void GameUI::FollowDaily(bool daily) {
    // One ladder a day: nothing to skip to. Submit takes the room Skip leaves, so the row stays even.
    skipButton->gameObject().SetActive(!daily);
    GameObject* submit = gameObject().Find("Button_Submit");
    auto* rt = submit ? submit->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // Saved once, before the first move, so later calls measure from the original place and can
    // restore it exactly.
    if (!submitSize_) submitSize_ = std::pair{rt->anchoredPosition, rt->sizeDelta};
    const auto* skip = skipButton->gameObject().GetComponent<RectTransform>();
    // Submit keeps its left edge and stretches to Skip's right edge. With Submit at x 0 and 300
    // wide, left is -150; if Skip ends at 400, Submit moves to x 125 and becomes 550 wide. Without
    // a rect on Skip, Submit's own right edge is used and nothing changes.
    const float right = skip ? skip->offsetMax().x : submitSize_->first.x + submitSize_->second.x / 2;
    const float left = submitSize_->first.x - submitSize_->second.x / 2;
    rt->anchoredPosition.x = daily ? (left + right) / 2 : submitSize_->first.x;
    rt->sizeDelta.x = daily ? right - left : submitSize_->second.x;
}

void GameUI::OpenShop() {
    if (ShopGemUI::Instance) ShopGemUI::Instance->Active();
}

void GameUI::Button_Hint() {
    // Hint, Skip and Home share this timer, so a press on one also blocks the other two for 0.1
    // seconds.
    if (delayTimer > 0) return;
    delayTimer = 0.1f;
    if (LevelDone()) return;
    SoundManager::Play(SFX::clickSFX);
    if (PrefInfo::GetHint() <= 0) {
        // Exactly the price is enough: at 125, a balance of 125 pays and 124 opens the shop.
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
        SkipShowingLadder(flow);
        return;
    }
    if (CoinManage::GetGem() < skipPrice) {
        OpenShop();
        return;
    }
    SkipShowingLadder(flow);
    CoinManage::AddGem(-skipPrice);
}

void GameUI::SkipShowingLadder(GameController* flow) {
    // Looked back on before the next level replaces the chain; the skip itself happens at once,
    // so the popup only shows what was skipped.
    auto* puzzle = Rungle_GameplayController::Instance;
    // With no level loaded or no popup in the scene, the skip still goes through, just without the
    // review.
    const bool review = puzzle && puzzle->currentLevelData() && SkipLadderUI::Instance;
    LadderReview skipped = review ? puzzle->ReviewLadder() : LadderReview{};
    if (flow) flow->SkipLevel();
    if (review) SkipLadderUI::Instance->ShowReview(skipped);
}

// The chain leaves out the start word, so keep is the number of chain words that stay. With three
// words, row -1 keeps 0, row 0 keeps 1 and row 1 keeps 2; row 2 would keep all three and is
// refused.
bool GameUI::CanRewind(int row) {
    auto* puzzle = Rungle_GameplayController::Instance;
    if (LevelDone() || !puzzle || puzzle->currentWordIndex < 0 || !RewindUI::Instance) return false;
    const int keep = row + 1;
    // The last word, or the row being typed: nothing after it to take back (delete does that).
    return keep >= 0 && keep < int(puzzle->Chain().size());
}

void GameUI::AskRewind(int row) {
    // Passing this test also guarantees what follows: puzzle and RewindUI exist, and keep - 1 is a
    // valid index whenever keep is above 0.
    if (!CanRewind(row)) return;
    auto* puzzle = Rungle_GameplayController::Instance;
    const int keep = row + 1;
    SoundManager::Play(SFX::clickSFX);
    // Names the tapped word, the last one that stays: row 1 gives keep 2 and Chain()[1].
    RewindUI::Instance->Ask(keep, keep == 0 ? puzzle->StartWord() : puzzle->Chain()[size_t(keep - 1)]);
}

void GameUI::Button_Replay() {
    GameController* flow = GameController::Instance;
    // Replay needs a level in play that is not yet done; other presses are ignored without a click
    // sound.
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
    StartCoroutine(ShareIE());
}

Sequence GameUI::ShareIE() {
    co_await WaitEndOfFrame();
    // The text is built after the wait, so it shows the chain as it stands at the end of the
    // frame, not at the press.
    ShareSheet::Share(ShareText(), *this, shareNotice, hideNotice_);
}

std::string GameUI::ShareText() const {
    auto* puzzle = Rungle_GameplayController::Instance;
    // With no level loaded there is no card to build, so only the game's name and the link are
    // shared.
    if (!puzzle || !puzzle->currentLevelData()) return std::string(ResultCard::GAME_NAME) + "\n" + storeLink;
    ResultCard card = puzzle->ReviewLadder().Card(storeLink);
    // The daily ladder goes by its day, not by the number its chain is saved under.
    if (const DailyLadder* daily = DailyLadder::Instance; daily && daily->IsPlaying())
        card.title = DailyLadder::CardTitle(daily->LadderDate());
    return card.Text();
}

}  // namespace rungle
