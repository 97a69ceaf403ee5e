/*
 * Drives a level from start to win and on to the next. SetUp arms the win guard and launches
 * PrepareLevel, which loads the record through the catalogue; FinishLevel disarms the guard,
 * stores progress and coins together, and starts DoShowWin, which waits and then swaps the
 * screens. NextLevel, SkipLevel and PlayHome choose a number and come back to SetUp. The daily
 * ladder shares the same flags but enters through BeginDaily and leaves FinishLevel early, before
 * any level progress is written.
 */
#include "flow/GameController.h"

#include <string>

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "data/PrefKeys.h"
#include "flow/DailyLadder.h"
#include "flow/GamePlayManager.h"
#include "platform/Application.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "presentation/SoundManager.h"
#include "puzzle/Grade.h"
#include "puzzle/LevelManager.h"
#include "screens/CongratulationUI.h"
#include "screens/GameUI.h"
#include "screens/HomeUI.h"
#include "screens/HowtoplayUI.h"
#include "screens/WinUI.h"
#include "services/AppTrackingListenner.h"
#include "services/FireBaseManager.h"
#include "services/GameReviewController.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"

namespace rungle {
namespace {

void ShowGameUI(bool show) {
    if (!GameUI::Instance) return;
    if (show) GameUI::Instance->Active();
    else GameUI::Instance->Deactive();
}

}  // namespace

int GameController::CoinsFor(int grade, bool firstWin) {
    static constexpr int kFirst[GRADE_COUNT] = {15, 10, 5};
    static constexpr int kAgain[GRADE_COUNT] = {5, 0, 0};
    // A first win at index 1 pays 10 coins; winning the same level again at that index pays 0, and
    // at index 0 it pays 5.
    const int at = GradeIndex(GradeFrom(grade));
    return firstWin ? kFirst[at] : kAgain[at];
}

void GameController::Awake() {
    if (Instance) return;
    RegisterInstance(Instance, this);
    Init();
}

void GameController::OnDestroy() {
    // PrepareLevel hands this token to its closing delay, after which it still writes a member of
    // this object.
    lifetime_.Cancel();
}

// Null when neither the scene field nor the registered catalogue is set, so callers check the
// result.
LevelManager* GameController::Levels() const { return levelManager ? levelManager : LevelManager::Instance; }

int GameController::TotalLevels(GameMode mode) const {
    LevelManager* levels = Levels();
    return levels ? levels->GetTotalLevel(GameModeNumber(mode)) : 0;
}

void GameController::Init() {
    if (LevelManager* levels = Levels()) levels->Init();
    CheckRandom();
    canClickChangePopup_ = true;
}

void GameController::CheckRandom() {
    LevelManager* levels = Levels();
    if (!levels) return;
    // With 100 levels, 99 won leaves random play off and the hundredth turns it on.
    levels->isRandom = levels->GetWonLevelCount(GameMode::Rungle) >= TotalLevels(GameMode::Rungle);
}

void GameController::SetUp(int level, GameMode mode, bool showFakeLoading) {
    (void)showFakeLoading;
    Log::Info("SET UP GAME " + std::to_string(level) + " " + GameModeName(mode));
    // Arms FinishLevel, which ignores a win while this is 0.
    loadedLevelCount = 1;
    // DailyLadder has to hear of the change while isDaily still tells that its ladder was in play;
    // clearing the flag first would leave it believing it is playing.
    if (isDaily && DailyLadder::Instance) DailyLadder::Instance->Leave();
    isDaily = false;
    (void)PrepareLevel(level, mode);
}

// Called from DailyLadder::Play, which starts the puzzle's own set-up afterwards. currentLevel and
// currentMode keep their earlier values, so code that runs during a daily must test isDaily before
// using them as the level in play.
void GameController::BeginDaily() {
    Log::Info("SET UP GAME daily");
    loadedLevelCount = 1;
    isDaily = true;
    isPlaying = true;
    isLevelDone = false;
    isHintOpenned_ = false;
    currentEarnedCoin = 0;
    canClickChangePopup_ = true;
    ++playCount;
}

Task<> GameController::PrepareLevel(int level, GameMode mode) {
    const CancellationToken token = lifetime_.Token();
    MasterAdsController::countGame += 1;
    isLevelDone = false;
    currentEarnedCoin = 0;
    // Compared before the two assignments below, so setting up the same level again keeps an
    // opened hint while a different level or mode closes it.
    if (level != currentLevel || mode != currentMode) isHintOpenned_ = false;
    currentLevel = level;
    currentMode = mode;
    LevelManager* levels = Levels();
    if (!levels) {
        Log::Error("GAME CONTROLLER: no level catalogue in the scene; level " + std::to_string(level) + " not loaded");
        co_return;
    }
    // The play count and the start report come after this wait, so a start without a catalogue,
    // which returned above, is neither counted nor reported.
    co_await levels->SetUp(level, GameModeNumber(mode));
    isPlaying = true;
    ++playCount;
    ReportLevelStart();
    co_await DelayRealtime(0.5f, token);
    canClickChangePopup_ = true;
}

void GameController::ReportLevelStart() {
    FireBaseManager::LogIfMade(FireBaseManager::WithLevel("Level_", currentLevel));
    if (FireBaseManager::Instance) FireBaseManager::Instance->LogLevelStart(currentLevel, currentMode);
}

void GameController::PlayHome() {
    isPlaying = true;
    CheckRandom();
    currentMode = GameMode::Rungle;
    LevelManager* levels = Levels();
    const bool random = levels && levels->isRandom;
    // Without a catalogue the number falls back to 1; PrepareLevel then logs that nothing was
    // loaded.
    const int level = random ? RandomLevelIndex() : (levels ? levels->GetMaxLevelCanPlay(GameMode::Rungle) : 1);
    SetUp(level, GameMode::Rungle, false);
    if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.5f, 0.5f);
    ShowGameUI(true);
    if (Prefs::GetInt(PrefKeys::TUT_FIRST, 0) == 0) {
        // Stored before the screen opens and whether or not one exists, so the how-to-play page is
        // offered on the first start from home and not again.
        Prefs::SetInt(PrefKeys::TUT_FIRST, 1);
        if (HowtoplayUI::Instance) HowtoplayUI::Instance->Active();
    }
}

void GameController::PlayHome(int level) {
    // A missing catalogue gives a total of 0, which turns every number away here.
    if (level < 1 || level > TotalLevels(GameMode::Rungle)) return;
    isPlaying = true;
    SetUp(level, GameMode::Rungle, false);
    if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.5f, 0.5f);
    ShowGameUI(true);
}

void GameController::SetupHome() {
    Clear();
    isHintOpenned_ = false;
}

void GameController::Clear() {
    if (GamePlayManager::Instance) GamePlayManager::Instance->Clear();
}

void GameController::BackHome() {
    ShowGameUI(false);
    // The -1 is what other steps look for: DoShowWin sees that the level changed and drops the win
    // screen, and NextLevel sees a number below 1 and plays on as from home.
    currentLevel = -1;
}

void GameController::Replay() {
    MasterAdsController::countGame += 1;
    isLevelDone = false;
    isPlaying = true;
    canClickChangePopup_ = true;
    currentEarnedCoin = 0;
    ++playCount;
    // currentLevel does not describe the daily ladder, so a report here would name the wrong
    // level.
    if (!isDaily) ReportLevelStart();
    if (GamePlayManager::Instance) GamePlayManager::Instance->Replay();
}

void GameController::SkipLevel() {
    if (isDaily) return;  // one ladder a day: nothing to skip to
    // Logged before QuickSkip, whose SetUp replaces currentLevel with the level skipped to.
    FireBaseManager::LogIfMade(FireBaseManager::WithLevel("Level_Skip_", currentLevel));
    QuickSkip();
    if (GamePlayManager::Instance) GamePlayManager::Instance->Skip();
}

void GameController::QuickSkip() {
    canClickChangePopup_ = false;
    isHintOpenned_ = false;
    if (currentLevel < TotalLevels(currentMode)) {
        const int next = currentLevel + 1;
        // The unlocked total rises only when the next level was still closed, so skipping past the
        // same level twice counts it once. The skipped level itself is not marked as passed.
        if (!PrefInfo::IsLevelOpenned(next, currentMode)) {
            Prefs::Transaction([&] {  // the level and the count that counts it go together
                PrefInfo::OpenLevel(next, currentMode);
                PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(currentMode) + 1, currentMode);
            });
        }
        SetUp(next, currentMode, false);
        return;
    }
    SetUp(RandomLevelIndex(), currentMode, false);
}

void GameController::NextLevel() {
    Log::Info("NEXT LEVEL");
    if (currentLevel < 1) {
        // The win screen outlived its level: Home in the settings opened over it went home. Next
        // plays on as Play does, the level the win opened, instead of a level 0 that does not exist.
        Log::Info("NEXT LEVEL: no level in play (the player went home); playing on as from home");
        if (HomeUI::Instance) HomeUI::Instance->Deactive();
        PlayHome();
        return;
    }
    currentEarnedCoin = 0;
    isHintOpenned_ = false;
    // The review prompt comes on leaving the level whose number matches the stored value, or level
    // 4 when none is stored.
    if (currentLevel == Prefs::GetInt(PrefKeys::LEVEL_SHOW_RATE, 4) && GameReviewController::Instance)
        GameReviewController::Instance->ShowReview();
    if (currentLevel < TotalLevels(currentMode)) {
        ShowGameUI(true);
        LevelManager* levels = Levels();
        // Random play needs both the catalogue's flag and the stored switch, which counts as on
        // when it was never written; otherwise the next number in order follows.
        const bool random = levels && levels->isRandom && Prefs::GetInt(PrefKeys::RANDOM_LEVEL, 1) == 1;
        SetUp(random ? RandomLevelIndex() : currentLevel + 1, currentMode, false);
        return;
    }
    const int index = RandomLevelIndex();
    // The mode name is part of the key, so each mode has its own first finish.
    const std::string firstFinishKey = "First_Finish_All" + GameModeName(currentMode);
    if (!Prefs::HasKey(firstFinishKey)) {
        CheckRandom();
        Prefs::SetInt(firstFinishKey, 1);
        if (CongratulationUI::Instance) {
            const GameMode mode = currentMode;
            // The level and mode are captured by value because the callback may run much later,
            // and it goes through Instance rather than this so that it does nothing once the
            // controller is gone.
            CongratulationUI::Instance->Setup([index, mode] {
                if (Instance) Instance->SetUp(index, mode, false);
            });
        }
        return;
    }
    ShowGameUI(true);
    SetUp(index, currentMode, false);
}

int GameController::RandomLevelIndex() {
    LevelManager* levels = Levels();
    if (levels) {
        // Unwon levels go first, looked up in GameMode::Rungle whatever the current mode; a result
        // of 0 or less means none is left and a draw follows.
        const int notFinished = levels->GetLevelNotFinished(GameMode::Rungle);
        if (notFinished > 0) return notFinished;
    }
    const int total = TotalLevels(currentMode);
    // The first 30 % of the levels are kept out of the draw: a total of 100 gives a low bound of
    // 30.
    const int low = int(float(total) * 0.3f);
    int candidate = Random::Range(low, total);
    if (candidate == currentLevel) {
        const int totalRungle = TotalLevels(GameMode::Rungle);
        const int lowRungle = int(float(totalRungle) * 0.3f);
        // A draw that hits the current level is shifted. Of 100 levels, 40 moves up by at least 1,
        // while 98, too near the end, moves down by at least 2, with 98 - 30 = 68 as the bound of
        // that shift.
        if (candidate < totalRungle - 3) candidate += Random::Range(1, totalRungle - candidate);
        else candidate -= Random::Range(2, candidate - lowRungle);
    }
    return candidate;
}

void GameController::FinishLevel(int grade) {
    if (loadedLevelCount <= 0) return;
    // Cleared at once, so a second report of the same win stops at the check above and cannot pay
    // again.
    loadedLevelCount = 0;
    canClickChangePopup_ = false;
    isHintOpenned_ = false;
    isPlaying = false;
    isLevelDone = true;
    if (isDaily) {
        if (DailyLadder::Instance) DailyLadder::Instance->FinishDaily();
        return;
    }
    Log::Info("FINISH LEVEL " + std::to_string(currentLevel));
    // Must be read before PassLevel below, which would make each win look like a repeat and pay
    // the lower coins.
    isFirstTimePassLevel = !PrefInfo::IsLevelPassed(currentLevel, currentMode);
    currentEarnedCoin = CoinsFor(grade, isFirstTimePassLevel);
    // The win, the next level, its count and the coins are one change of the store: a kill
    // leaves all of them or none. The win screen's coin burst only shows the coins landing.
    Prefs::Transaction([&] {
        if (isFirstTimePassLevel) {
            PrefInfo::PassLevel(currentLevel, currentMode);
            // After the last level this opens one past it, which has no record: the unlocked total
            // then exceeds the level count, as the progress keys have always counted it.
            if (!PrefInfo::IsLevelOpenned(currentLevel + 1, currentMode)) {
                PrefInfo::OpenLevel(currentLevel + 1, currentMode);
                PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(currentMode) + 1, currentMode);
            }
        }
        // Outside the first-win branch, since a repeat win can earn coins too.
        CoinManage::StoreWinReward(currentEarnedCoin);
    });
    // Runs after the win is stored so that it is included in the count: winning the last missing
    // level switches random play on here.
    CheckRandom();
    StartCoroutine(DoShowWin());
}

Sequence GameController::DoShowWin() {
    // The tracking pop-up is offered only when no interstitial was shown, so the two do not follow
    // the same win.
    const bool shown = MasterControl::Instance && MasterControl::Instance->ShowInterstitialAd(false);
    if (!shown && AppTrackingListenner::Instance) AppTrackingListenner::Instance->ShowPopUp();
    // Remembered before the wait so the check after it can tell whether play has moved on. Going
    // home changes currentLevel, and a new set-up or a replay clears isLevelDone.
    const int level = currentLevel;
    const GameMode mode = currentMode;
    co_await WaitSeconds(timeWaitShowWin);
    if (!isLevelDone || currentLevel != level || currentMode != mode) {
        // The player left during the wait (home from the settings, say): a win screen now would
        // stand over whatever is shown, its Next leading from no level. The coins are theirs.
        Log::Info("FINISH LEVEL " + std::to_string(level) + ": left before the win screen; its coins are paid");
        CoinManage::ClaimWinReward();
        co_return;
    }
    SoundManager::PlayWin();
    ShowGameUI(false);
    if (WinUI::Instance) WinUI::Instance->Active();
    // The puzzle is cleared last, when the gameplay screen has already been hidden and the win
    // screen called up.
    Clear();
}

// ContinueGame undoes each of these steps, so a step added to one needs its counterpart in the
// other.
void GameController::PauseGame() {
    if (SoundManager::Instance) SoundManager::Instance->PauseSFX();
    isPlaying = false;
    canClickChangePopup_ = false;
    if (GamePlayManager::Instance) GamePlayManager::Instance->OnPause();
}

void GameController::ContinueGame() {
    isPlaying = true;
    if (SoundManager::Instance) SoundManager::Instance->ContinueSFX();
    canClickChangePopup_ = true;
    if (GamePlayManager::Instance) GamePlayManager::Instance->OnUnPause();
}

void GameController::EndGame() {
    isPlaying = false;
    canClickChangePopup_ = false;
}

void GameController::ReloadLevel() {
    // Level and mode are unchanged, so PrepareLevel keeps an opened hint; going through SetUp also
    // ends a daily ladder in play.
    SetUp(currentLevel, currentMode, false);
    currentEarnedCoin = 0;
}

}  // namespace rungle
