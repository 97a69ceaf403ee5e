/*
 * Plays a ladder around currentWordIndex, which is both the row being typed and the number of
 * accepted words. Letters fill currentWord, a submission is tested against LastAnswer(), and an
 * accepted word joins chain_ and hinted_, which must stay equally long. Setup has to supply a
 * level before words can be tested. A win is recorded in one preference transaction, with its
 * files written afterwards, and leaves the index at -1, which closes input until StartFresh or a
 * restored chain reopens play.
 */
#include "puzzle/Rungle_GameplayController.h"

#include <nlohmann/json.hpp>

#include "data/MovesChart.h"
#include "data/PrefInfo.h"
#include "data/StatController.h"
#include "platform/AsciiText.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ScreenReader.h"
#include "presentation/AdsButton.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/WordController_Custom.h"
#include "puzzle/WordLength.h"
#include "services/FireBaseManager.h"

namespace rungle {

void Rungle_GameplayController::Init() {
    RegisterInstance(Instance, this);
    PlayedData_InitSaveData();
    (void)PrepareHintSearchIE(lifetime_.Token());
    // The check keeps a repeated Init from adding a second listener.
    if (!themeListener_.connected())
        themeListener_ = ThemeHandler::onThemeUpdated.Add([this](Theme t, bool dark) { CheckDarkMode(t, dark); });
}

void Rungle_GameplayController::OnDestroy() {
    lifetime_.Cancel();
}

void Rungle_GameplayController::SetupLevel(std::unique_ptr<Rungle_LevelData> data, int level, GameMode mode) {
    filePlayDataPath = PlayedData::DefaultPath();
    countsInStats_ = true;
    Setup(std::move(data), level, mode);
}

// The ladder is copied because Setup takes ownership of its record; the caller keeps its own.
void Rungle_GameplayController::SetupDaily(const Rungle_LevelData& ladder, const std::string& playedPath, int day) {
    filePlayDataPath = playedPath;
    countsInStats_ = false;
    Setup(std::make_unique<Rungle_LevelData>(ladder), day, GameMode::Rungle);
}

void Rungle_GameplayController::Setup(std::unique_ptr<Rungle_LevelData> data, int level, GameMode mode) {
    if (!data || data->listWord.size() < 2) {
        Log::Error("GAMEPLAY: a level record without a start and an end word; the board is left as it was");
        return;
    }
    levelData_ = std::move(data);
    level_ = level;
    mode_ = mode;
    startWord_ = AsciiLower(levelData_->listWord.front());
    endWord = AsciiLower(levelData_->listWord.back());
    uiItemManager->SetupNewLevel(startWord_, endWord, levelData_->best);
    PlayedData_GetLastPlayData();
    // The file may still hold another level's chain, and only a matching number is resumed. With
    // 12 in the file and level 13 being set up, StartFresh discards the old words.
    if (currentPlayedData.level == level_)
        PlayedData_Restore();
    else
        StartFresh();
    HideWarning();
    if (buttonSubmit) buttonSubmit->SetUnavailable();
}

void Rungle_GameplayController::StartFresh() {
    (void)PlayedData_ClearPlayData();
    // Set after the clear, which empties the record at once; set before it, the number would be
    // lost.
    currentPlayedData.level = level_;
    chain_.clear();
    hinted_.clear();
    currentWord.clear();
    currentWordIndex = 0;
}

void Rungle_GameplayController::OnCharacterClick(char character) {
    if (currentWordIndex == -1) return;
    HideWarning();  // the player has read it and is typing again
    // A letter past the word's last is ignored without a signal.
    if (currentWord.size() >= size_t(WORD_LENGTH)) return;
    currentWord += AsciiLower(character);
    OnCurrentWordChanged();
}

// Call this once currentWord and currentWordIndex are both settled, since the row is redrawn from
// the pair and the submit button follows the word's length.
void Rungle_GameplayController::OnCurrentWordChanged() {
    if (buttonSubmit) {
        if (currentWord.size() >= size_t(WORD_LENGTH))
            buttonSubmit->SetAvailable();
        else
            buttonSubmit->SetUnavailable();
    }
    uiItemManager->UpdateText(currentWord, currentWordIndex);
}

// Works in two stages: letters of the current row go first, and with the row empty the last
// accepted word is reopened. From start word "cold" with "cord" accepted and nothing typed, a
// delete takes the index from 1 to 0, puts "cord" back in currentWord and makes "cold" the word to
// compare with again. The saved record is trimmed before the index drops, because its entry sits
// at currentWordIndex - 1.
void Rungle_GameplayController::OnDeleteClick() {
    SoundManager::Play(SFX::keyboardDelete, 1, 0);
    if (currentWordIndex == -1 || !levelData_) return;
    if (!currentWord.empty()) {
        HideWarning();
        currentWord.pop_back();
    } else if (currentWordIndex == 0) {
        return;  // nothing to withdraw
    } else {
        // Withdraw the last accepted word: it comes back into its row for editing.
        PlayedData_RemoveIndex(currentWordIndex - 1);
        --currentWordIndex;
        currentWord = chain_.back();
        chain_.pop_back();
        hinted_.pop_back();
    }
    OnCurrentWordChanged();
}

void Rungle_GameplayController::OnSubmitClick() {
    if (currentWord.size() < size_t(WORD_LENGTH)) return Nudge();
    CheckSubmit(currentWord);
}

void Rungle_GameplayController::Nudge() {
    if (currentWordIndex == -1 || !uiItemManager) return;
    uiItemManager->ShakeRow(currentWordIndex);
}

// Compares position by position, so swapped letters count as two changes: "cold" to "cord" is
// OneLetter, while "cold" to "clod" is Invalid.
Rungle_GameplayController::StepCheck Rungle_GameplayController::getValidStepCheckResult(const std::string& lastWord,
                                                                                      const std::string& currentWord) {
    if (lastWord.size() != currentWord.size()) return StepCheck::Invalid;
    int differences = 0;
    for (std::size_t i = 0; i < lastWord.size(); ++i) differences += lastWord[i] != currentWord[i] ? 1 : 0;
    if (differences == 0) return StepCheck::NoChange;
    return differences == 1 ? StepCheck::OneLetter : StepCheck::Invalid;
}

// The step rule comes before the word list, so a word that changes two letters and is also
// unlisted gets the letter warning. A refusal leaves currentWord as typed, ready to be corrected.
void Rungle_GameplayController::CheckSubmit(const std::string& word) {
    if (currentWordIndex == -1 || !levelData_) return;
    const StepCheck step = getValidStepCheckResult(LastAnswer(), word);
    if (step == StepCheck::NoChange) return ShowWarning(WARN_NO_CHANGE);
    if (step == StepCheck::Invalid) return ShowWarning(WARN_CANTCHANGEMORETHAN1);
    if (!WordController_Custom::Instance || !WordController_Custom::Instance->Contain(word))
        return ShowWarning(WARN_NOT_APPEAR);

    uiItemManager->CheckAnswer(endWord, currentWordIndex);
    chain_.push_back(word);
    hinted_.push_back(playingHint_);
    // Raised after the row has been marked, which needs the old index, and before the win, which
    // reads it as the move count: a word accepted in row 2 makes 3 moves.
    ++currentWordIndex;
    if (word == endWord) {
        // The win, its statistics and the cleared chain are one change of the store; the two
        // files follow it, and a start repairs them from the store if a kill comes between.
        Prefs::Transaction([&] { Win(); });
        SaveWinFiles();
        ScreenReader::Announce(AsciiUpper(word) + " accepted. Solved in " + std::to_string(lastMove) +
                               " moves; the best is " + std::to_string(lastBest) + ".");
        return;
    }
    ScreenReader::Announce(AsciiUpper(word) + " accepted.");
    PlayedData_SaveNewRecord(word, playingHint_);
    // Cleared only after the announcement and the save, because `word` can be a reference to
    // currentWord itself.
    currentWord.clear();
    OnCurrentWordChanged();
}

int Rungle_GameplayController::OnWin() {
    CheckStat();
    // Inside the win's change of the store (CheckSubmit): the chain is cleared with it, so a kill
    // right after the win never brings a won level's chain back.
    Prefs::SetInt(CLEAR_PENDING_KEY, currentPlayedData.level);
    // Emptied after the key above has taken the level number from it.
    currentPlayedData = PlayedData(-1, {});
    return lastBestResult;
}

void Rungle_GameplayController::SaveWinFiles() {
    Prefs::Transaction([&] {
        if (auto* stats = StatController::Instance) stats->SavePending();
        // The key is dropped only when the write succeeds; after a failure it stays for the next
        // start to act on.
        if (PlayedData_SavePlayData()) Prefs::DeleteKey(CLEAR_PENDING_KEY);
    });
}

void Rungle_GameplayController::CheckStat() {
    lastMove = currentWordIndex;
    lastBest = levelData_->best;
    lastBestResult = Rungle_UI_Item_Manager::Grade(lastMove, lastBest);
    if (countsInStats_) CountWin();
    uiItemManager->UpdateBest(currentWordIndex);
    lastReview = ReviewLadder();
    // Has to come last: the index is the move count for the lines above, and -1 then makes the
    // input handlers ignore letters and submissions.
    currentWordIndex = -1;
}

void Rungle_GameplayController::CountWin() {
    const int level = level_;
    if (FireBaseManager::Instance) FireBaseManager::Instance->LogLevelEnd(level, mode_);
    // Indexed by the grade, so the order must match Grade's results 0 to 2: 6 moves against a best
    // of 4 is grade 1, logged as "Good_".
    static constexpr const char* kPrefix[] = {"Best_", "Good_", "Great_"};
    if (FireBaseManager::Instance)
        FireBaseManager::Instance->LogEvent(FireBaseManager::WithLevel(kPrefix[lastBestResult], level));

    if (auto* stats = StatController::Instance) {
        const auto s = stats->currentStatData;
        // The level is marked won only after this (FinishLevel), so only a first win counts.
        const bool firstWin = !PrefInfo::IsLevelPassed(level, mode_);
        // The streak grows with each counted win and perfectCount with each win of grade 0,
        // replays included. The figures are only staged here, inside the transaction; SaveWinFiles
        // saves them later.
        stats->StageStatData(s.currentStreak + 1, s.bestStreak, s.winCount + (firstWin ? 1 : 0),
                             s.perfectCount + (lastBestResult == 0 ? 1 : 0));
    } else {
        Log::Error("GAMEPLAY: no statistics store in the scene; the win is not counted");
    }
    // Charts the moves over the best, so 6 against 4 is entered as 2, even when there is no
    // statistics store.
    MovesChart::Add(GameModeName(mode_), lastMove - lastBest);
}

void Rungle_GameplayController::Replay() {
    if (!levelData_) {
        Log::Error("GAMEPLAY: replay with no level set up");
        return;
    }
    // Reuses the words and record kept by the last Setup, so nothing is loaded again; StartFresh
    // then drops the saved chain and reopens input after a win.
    uiItemManager->SetupNewLevel(startWord_, endWord, levelData_->best);
    StartFresh();
    HideWarning();
    if (buttonSubmit) buttonSubmit->SetUnavailable();
}

void Rungle_GameplayController::Skip() {
    auto* stats = StatController::Instance;
    if (!stats) return;
    const auto s = stats->currentStatData;
    // Only the current streak goes to 0; the other three figures are passed back unchanged.
    stats->UpdateStatData(0, s.bestStreak, s.winCount, s.perfectCount);
}

void Rungle_GameplayController::CheckDarkMode(Theme t, bool darkMode) {
    (void)t;
    (void)darkMode;
    if (gameplayScreen && gameplayScreen->activeInHierarchy()) uiItemManager->CheckLastItem(LastAnswer(), endWord);
}

void Rungle_GameplayController::ShowWarning(const std::string& text) {
    if (warningText) warningText->SetText(text);
    // Shown afresh each time, so a warning repeated while still up restarts its time on screen.
    if (warningObj) {
        warningObj->SetActive(false);
        warningObj->SetActive(true);
    }
    if (uiItemManager) uiItemManager->ShakeRow(currentWordIndex);
    // The label's line break is markup the screen reader should not speak: "NOT IN<br>WORD LIST"
    // is announced as "NOT IN WORD LIST".
    std::string said = text;
    for (std::size_t at = said.find("<br>"); at != std::string::npos; at = said.find("<br>", at))
        said.replace(at, 4, " ");
    ScreenReader::Announce(said);
}

void Rungle_GameplayController::HideWarning() {
    if (warningObj && warningObj->activeSelf()) warningObj->SetActive(false);
}

void Rungle_GameplayController::Describe(nlohmann::json& out) const {
    out["currentWord"] = currentWord;
    out["currentWordIndex"] = currentWordIndex;
    out["lastAnswer"] = LastAnswer();
    out["endWord"] = endWord;
    out["lastBestResult"] = lastBestResult;
    out["lastMove"] = lastMove;
    out["playedLevel"] = currentPlayedData.level;
    out["playedWords"] = currentPlayedData.listGuessed.size();
    // One mark per accepted word, in chain order: three words with the second played by a hint
    // give ".h.".
    std::string chain, hinted;
    for (size_t i = 0; i < chain_.size(); ++i) {
        chain += (i ? " " : "") + chain_[i];
        hinted += hinted_[i] ? 'h' : '.';
    }
    out["chain"] = chain;
    out["hinted"] = hinted;
    out["foundPath"] = lastFoundPath.size();
    out["searches"] = searchCount;
}

}  // namespace rungle
