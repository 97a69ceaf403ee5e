// The played-data store of the puzzle controller: the level in progress in memory and in one
// file. The record changes at once; the file follows one frame later with whatever the record
// holds then, so a clear followed in the same frame by a new level number saves the new level.
// The file format and its atomic saves are PlayedData's.
#include "data/PrefInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {

void Rungle_GameplayController::PlayedData_InitSaveData() {
    filePlayDataPath = PlayedData::DefaultPath();
    currentPlayedData = PlayedData(-1, {});
    // A fresh install (first open) must not pick up a chain left in the folder.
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

void Rungle_GameplayController::PlayedData_SaveNewRecord(const std::string& word) {
    currentPlayedData.listGuessed.push_back(word);
    (void)SaveNextFrameIE(lifetime_.Token());
}

void Rungle_GameplayController::PlayedData_RemoveIndex(int index) {
    auto& list = currentPlayedData.listGuessed;
    if (index >= 0 && index < int(list.size())) list.erase(list.begin() + index);
    (void)SaveNextFrameIE(lifetime_.Token());
}

Task<> Rungle_GameplayController::PlayedData_ClearPlayData() {
    currentPlayedData.level = -1;
    currentPlayedData.listGuessed.clear();
    return SaveNextFrameIE(lifetime_.Token());
}

void Rungle_GameplayController::PlayedData_Restore() {
    currentWordIndex = 0;
    const std::string end = endWord;
    for (const auto& word : currentPlayedData.listGuessed) {
        uiItemManager->UpdateText(word, currentWordIndex);
        uiItemManager->CheckAnswer(end, currentWordIndex);
        ++currentWordIndex;
    }
    if (!currentPlayedData.listGuessed.empty()) uiItemManager->UpdateText("", currentWordIndex);
    lastAnswer = currentPlayedData.listGuessed.empty() ? levelData_->listWord.front()
                                                       : currentPlayedData.listGuessed.back();
    currentWord.clear();
}

}  // namespace rungle
