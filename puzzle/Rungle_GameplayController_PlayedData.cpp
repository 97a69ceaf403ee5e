// The played-data store of the puzzle controller: the level in progress in memory and in one
// file. The record changes at once; the file follows one frame later with whatever the record
// holds then, so a clear followed in the same frame by a new level number saves the new level.
// Only a win clears the file in its own frame, right after the store holds the win (SaveWinFiles);
// the store keeps CLEAR_PENDING_KEY until then, so a kill between never brings the chain back.
// The file format and its atomic saves are PlayedData's.
#include "data/PrefInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/WordController_Custom.h"

namespace rungle {
namespace {

/// Why a saved chain cannot be this level's, or empty when it can: every step changes one letter
/// of the word before (the start word first), every word is in the word list, and the end word
/// is never among them (the level would be won). The file is checked for damage, not this.
std::string ChainFault(const std::vector<std::string>& chain, const std::string& start, const std::string& end) {
    const auto* words = WordController_Custom::Instance;
    std::string last = start;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const std::string& word = chain[i];
        const std::string at = Format("word %zu \"%s\"", i + 1, word.c_str());
        using Step = Rungle_GameplayController::StepCheck;
        if (Rungle_GameplayController::getValidStepCheckResult(last, word) != Step::OneLetter)
            return at + Format(" is not one letter from \"%s\"", last.c_str());
        if (word == end) return at + " is the end word";
        if (!words || !words->Contain(word)) return at + " is not in the word list";
        last = word;
    }
    return {};
}

}  // namespace

void Rungle_GameplayController::PlayedData_InitSaveData() {
    filePlayDataPath = PlayedData::DefaultPath();
    currentPlayedData = PlayedData(-1, {});
    if (Prefs::HasKey(CLEAR_PENDING_KEY)) {
        // A kill came after a win was stored and before its chain was cleared on disk.
        const int won = Prefs::GetInt(CLEAR_PENDING_KEY, -1);
        if (Files::Exists(filePlayDataPath) && PlayedData::Read(filePlayDataPath).level == won) {
            Log::Info(Format("playeddata: the chain of level %d, won before the last stop, is cleared now", won));
            if (!PlayedData_SavePlayData()) return;  // the key stays for the next start
        }
        Prefs::DeleteKey(CLEAR_PENDING_KEY);
    }
    // A fresh install (first open) must not pick up a chain left in the folder; that chain is kept
    // beside it all the same, in case the store lost its values rather than the game being new.
    if (Files::Exists(filePlayDataPath) && PrefInfo::IsFirstStart()) {
        const std::string kept = Files::KeepCopy(filePlayDataPath, "earlier");
        if (!kept.empty())
            Log::Error(Format("playeddata: a first start finds %s from before; kept as %s, the level starts fresh",
                              filePlayDataPath.c_str(), kept.c_str()));
    }
    if (!Files::Exists(filePlayDataPath) || PrefInfo::IsFirstStart()) (void)PlayedData_ClearPlayData();
}

void Rungle_GameplayController::PlayedData_GetLastPlayData() {
    // A broken file reads as no level in progress (logged there): the level starts fresh.
    currentPlayedData = PlayedData::Read(filePlayDataPath);
}

bool Rungle_GameplayController::PlayedData_SavePlayData() {
    // A failed save is logged there and keeps the record; the next save writes it whole.
    return PlayedData::Write(filePlayDataPath, currentPlayedData);
}

Task<> Rungle_GameplayController::SaveNextFrameIE(CancellationToken token) {
    co_await Yield(token);  // cancelled when the controller is destroyed: `this` is not touched then
    PlayedData_SavePlayData();
}

void Rungle_GameplayController::PlayedData_SaveNewRecord(const std::string& word, bool hinted) {
    currentPlayedData.listGuessed.push_back(word);
    auto& flags = currentPlayedData.listHinted;
    if (hinted) flags.resize(currentPlayedData.listGuessed.size()), flags.back() = true;
    (void)SaveNextFrameIE(lifetime_.Token());
}

void Rungle_GameplayController::PlayedData_RemoveIndex(int index) {
    auto& list = currentPlayedData.listGuessed;
    if (index >= 0 && index < int(list.size())) list.erase(list.begin() + index);
    auto& flags = currentPlayedData.listHinted;
    if (index >= 0 && index < int(flags.size())) flags.erase(flags.begin() + index);
    (void)SaveNextFrameIE(lifetime_.Token());
}

Task<> Rungle_GameplayController::PlayedData_ClearPlayData() {
    currentPlayedData.level = -1;
    currentPlayedData.listGuessed.clear();
    currentPlayedData.listHinted.clear();
    return SaveNextFrameIE(lifetime_.Token());
}

void Rungle_GameplayController::PlayedData_Restore() {
    const std::string fault = ChainFault(currentPlayedData.listGuessed, startWord_, endWord);
    if (!fault.empty()) {
        // Kept aside before the fresh start replaces it.
        const std::string aside = filePlayDataPath + ".damaged";
        const bool kept = PlayedData::Write(aside, currentPlayedData);
        Log::Error(Format("playeddata: the saved chain of level %d is refused (%s); %s, the level starts fresh",
                          currentPlayedData.level, fault.c_str(),
                          kept ? ("copied to " + aside).c_str() : "it could not be copied aside"));
        StartFresh();
        return;
    }
    chain_ = currentPlayedData.listGuessed;
    hinted_.clear();
    for (size_t i = 0; i < chain_.size(); ++i) hinted_.push_back(currentPlayedData.Hinted(i));
    ShowChainOnBoard();
}

void Rungle_GameplayController::ShowChainOnBoard() {
    currentWordIndex = 0;
    for (const auto& word : chain_) {
        uiItemManager->UpdateText(word, currentWordIndex);
        uiItemManager->CheckAnswer(endWord, currentWordIndex);
        ++currentWordIndex;
    }
    if (!chain_.empty()) uiItemManager->UpdateText("", currentWordIndex);
    currentWord.clear();
}

}  // namespace rungle
