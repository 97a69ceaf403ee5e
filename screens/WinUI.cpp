/*
 * Runs the screen after a win. OnShown resets the flags of the last showing, fills in the texts,
 * fits the card and starts RewardIE, which sets activeDone after a delay. Until then Next and Home
 * claim the reward themselves, since hiding the screen stops that sequence. Meanwhile Update polls
 * for a loaded advertisement and refits the card when the offer comes or goes.
 */
#include "screens/WinUI.h"

#include <string>

#include "data/CoinManage.h"
#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AdsButton.h"
#include "presentation/SoundManager.h"
#include "puzzle/Grade.h"
#include "puzzle/LadderReview.h"
#include "screens/CoinReward.h"
#include "presentation/CoinAddEffectUI.h"
#include "screens/HomeUI.h"
#include "screens/LadderView.h"
#include "screens/ShareSheet.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"

namespace rungle {
namespace {

/// The controller whose win this screen shows, reached as the level flow reaches it.
const GameplayControllerAbstract* WonPuzzle() {
    return GamePlayManager::Instance ? GamePlayManager::Instance->currentGameplayController() : nullptr;
}

}  // namespace

int WinUI::Earned() const { return GameController::Instance ? GameController::Instance->currentEarnedCoin : 0; }

void WinUI::OnShown() {
    activeDone = false;
    if (rewardText) rewardText->SetText("+" + std::to_string(Earned()));
    ShowGrade();
    didClickNext = false;
    adWatched = false;
    adOfferShown_ = false;
    // Hidden outright, because FollowAdOffer acts only on a change: with adOfferShown_ just reset
    // and no advertisement ready, it would return early and leave the button as the last showing
    // left it.
    if (adRewardButton) adRewardButton->SetUnavailable();
    FollowAdOffer();
    // Needed even after FollowAdOffer, which fits the card only when the offer changes. The ladder
    // is already filled by ShowGrade, so its height is the new one.
    FitCard();
    StartCoroutine(RewardIE());
}

void WinUI::FollowAdOffer() {
    // Offered only while an advertisement is there to watch, never to end in "Ads not available".
    const bool ready = !adWatched && MasterControl::Instance && MasterControl::Instance->IsRewardedReady();
    // Update calls this every frame; stopping when nothing changed spares a new layout of the
    // ladder each time.
    if (!adRewardButton || ready == adOfferShown_) return;
    adOfferShown_ = ready;
    if (ready) adRewardButton->SetAvailable();
    else adRewardButton->SetUnavailable();
    FitCard();
}

void WinUI::FitCard() {
    auto* ladder = ladderView ? ladderView->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!card || !ladder) return;
    const bool offer = adOfferShown_ && adRewardButton;
    RectTransform* offerTrans = offer ? adRewardButton->gameObject().GetComponent<RectTransform>() : nullptr;
    if (cardMaxHeight > 0) {
        // Everything but the ladder. With ladderTop 400, cardMargin 40, cardGap 20, statistics 200
        // high and no offer, this is 660, so a cardMaxHeight of 1500 leaves the ladder 840.
        float others = ladderTop + cardMargin;
        for (RectTransform* block : {statsTrans, offerTrans})
            if (block) others += cardGap + block->sizeDelta.y;
        ladderView->grownMaxHeight = cardMaxHeight - others;
        // Has to run before the ladder's height is read below, as the blocks are stacked under the
        // rows laid out here.
        ladderView->LayOutRows();
    }
    float bottom = ladderTop + ladder->sizeDelta.y;  // from the card's top edge down
    // Each block's centre, as its distance under the top edge (it hangs from there).
    const auto below = [&bottom, this](RectTransform* block) {
        if (!block) return;
        bottom += cardGap;
        block->anchoredPosition.y = -(bottom + block->sizeDelta.y / 2);
        bottom += block->sizeDelta.y;
    };
    // Each call moves `bottom` down, so the order here is the order on the card; a null block
    // takes no room, not even its gap. With ladderTop 400, a ladder of 600, a gap of 20 and
    // statistics of 200, their centre is at -1120 and `bottom` becomes 1220; a margin of 40 makes
    // the card 1260.
    below(statsTrans);
    below(offerTrans);
    card->sizeDelta.y = bottom + cardMargin;
}

void WinUI::Update() {
    FollowAdOffer();  // runs only while the screen is shown
}

void WinUI::OnHidden() {
    // Also ends a RewardIE still waiting, so no coins fly after the screen has gone.
    StopAllCoroutines();
    if (shareNotice) shareNotice->SetActive(false);
}

void WinUI::ShowGrade() {
    const GameplayControllerAbstract* puzzle = WonPuzzle();
    // Without a counted win the title, moves, medal and ladder stay as they were.
    if (!puzzle || puzzle->LastMove() < 0) return;
    static const char* const kTitles[GRADE_COUNT] = {"PERFECT!", "GREAT!", "SOLVED!"};
    const int grade = GradeIndex(GradeOf(puzzle->LastMove(), puzzle->LastBest()));
    if (titleText) titleText->SetText(kTitles[grade]);
    if (movesText)
        movesText->SetText(std::to_string(puzzle->LastMove()) + " moves, best " + std::to_string(puzzle->LastBest()));
    if (medalImage) medalImage->SetPicture(medalSprites[size_t(grade)]);
    if (const LadderReview* review = puzzle->LastReview(); review && ladderView) ladderView->Show(*review);
}

std::string WinUI::ShareText() const {
    const GameplayControllerAbstract* puzzle = WonPuzzle();
    const LadderReview* review = puzzle ? puzzle->LastReview() : nullptr;
    // Without a review the share text is still usable: the game's name and the link on two lines.
    return review ? review->Card(storeLink).Text() : std::string(ResultCard::GAME_NAME) + "\n" + storeLink;
}

void WinUI::Button_Share() {
    if (didClickNext) return;
    SoundManager::Play(SFX::clickSFX);
    StartCoroutine(ShareIE());
}

Sequence WinUI::ShareIE() {
    co_await WaitEndOfFrame();
    ShareSheet::Share(ShareText(), *this, shareNotice, hideNotice_);
}

Sequence WinUI::RewardIE() {
    co_await WaitSeconds(rewardDelaySec);
    // From here Next and Home no longer call ClaimWinReward. There is no wait between this and the
    // flight, so a press cannot fall between the two.
    activeDone = true;
    SoundManager::Play(SFX::coinReward);
    FlyWinRewardToWallet(rewardTrans);  // the win stored these coins; the burst shows them landing
}

void WinUI::FlyCoins(int amount) {
    // The amount is taken now: Next resets the flow's amount while the coins are still flying.
    FlyCoinsToWallet(rewardTrans, amount);
}

void WinUI::RewardAction() {
    CoinManage::ClaimWinReward();
    SoundManager::Play(SFX::singleCoin);
}

void WinUI::Button_Next() {
    if (didClickNext) return;
    didClickNext = true;
    // Pressed before RewardIE reached its step, 1.1 seconds by default: the claim is made here,
    // ahead of NextLevel, which moves the flow on.
    if (!activeDone) CoinManage::ClaimWinReward();
    SoundManager::Play(SFX::clickSFX);
    Deactive();
    if (GameController::Instance) GameController::Instance->NextLevel();
}

void WinUI::Button_Home() {
    if (didClickNext) return;
    if (!activeDone) CoinManage::ClaimWinReward();
    // Takes down coins still in flight, so they do not carry on over the home screen.
    if (CoinAddEffectUI::Instance) CoinAddEffectUI::Instance->HideAll();
    SoundManager::Play(SFX::clickSFX);
    if (GameController::Instance) GameController::Instance->Clear();
    Deactive();
    if (HomeUI::Instance) HomeUI::Instance->Active();
    if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.9f, 0.5f);
}

void WinUI::Button_Ad() {
    if (didClickNext || !MasterControl::Instance) return;
    MasterControl::Instance->ShowRewardedAd([](bool rewarded) {
        // The answer may come after the screen was destroyed, so the callback captures nothing and
        // goes through Instance, which is null by then.
        if (!rewarded || !Instance) return;
        const int level = GameController::Instance ? GameController::Instance->currentLevel : 0;
        FireBaseManager::LogIfMade("Ads_reward");
        FireBaseManager::LogIfMade(FireBaseManager::WithLevel("Reward_Endgame_", level));
        // Set before FollowAdOffer, which then hides the offer even if another advertisement is
        // already loaded.
        Instance->adWatched = true;
        Instance->FollowAdOffer();
        // The label shows both shares but only the second one flies: a win of 20 reads "+40" while
        // FlyCoins is given 20.
        if (Instance->rewardText) Instance->rewardText->SetText("+" + std::to_string(2 * Instance->Earned()));
        SoundManager::Play(SFX::coinReward);
        Instance->FlyCoins(Instance->Earned());
    });
}

}  // namespace rungle
