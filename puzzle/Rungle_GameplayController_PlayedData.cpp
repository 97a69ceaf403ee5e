// The played-data store of the puzzle controller: the level in progress in memory and in one
// file. The record changes at once; the file follows one frame later with whatever the record
// holds then, so a clear followed in the same frame by a new level number saves the new level.
#include <nlohmann/json.hpp>

#include "data/PrefInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {

std::string Rungle_GameplayController::EncodePlayedData(const PlayedData& data) {
    nlohmann::json j;
    j["level"] = data.level;
    j["listGuessed"] = data.listGuessed;
    return j.dump() + "\n";
}

std::optional<Rungle_GameplayController::PlayedData> Rungle_GameplayController::DecodePlayedData(
    const std::string& bytes) {
    // One record; whatever follows it is ignored.
    auto j = nlohmann::json::parse(bytes.substr(0, bytes.find('\n')), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto level = j.find("level");
    auto list = j.find("listGuessed");
    if (level == j.end() || !level->is_number_integer() || list == j.end() || !list->is_array()) return std::nullopt;
    PlayedData data;
    data.level = level->get<std::int32_t>();
    for (const auto& word : *list) {
        if (!word.is_string()) return std::nullopt;
        data.listGuessed.push_back(word.get<std::string>());
    }
    return data;
}

void Rungle_GameplayController::PlayedData_InitSaveData() {
    filePlayDataPath = Files::Join(Files::DataFolder(), PLAYED_DATA_FILE);
    currentPlayedData = PlayedData(-1, {});
    // A fresh install (first open) must not pick up a chain left in the folder.
    if (!Files::Exists(filePlayDataPath) || PrefInfo::GetOpenCount() == 1) (void)PlayedData_ClearPlayData();
}

bool Rungle_GameplayController::PlayedData_GetLastPlayData() {
    auto bytes = Files::ReadAll(filePlayDataPath);
    auto data = bytes ? DecodePlayedData(*bytes) : std::nullopt;
    if (!data) {
        Log::Error("played data: cannot read " + filePlayDataPath + ", starting the level fresh");
        currentPlayedData = PlayedData(-1, {});
        return false;
    }
    currentPlayedData = std::move(*data);
    return true;
}

bool Rungle_GameplayController::PlayedData_SavePlayData() {
    if (Files::WriteAtomic(filePlayDataPath, EncodePlayedData(currentPlayedData))) return true;
    Log::Error("played data: cannot write " + filePlayDataPath + "; the next save tries again");
    return false;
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
