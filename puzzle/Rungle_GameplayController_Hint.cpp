// The hint of the puzzle controller: the next word of a shortest chain from the last accepted
// word to the end word, typed into the current row and submitted like any word. Chains found are
// cached, so hints in a row along the same chain search only once. The search itself is
// HintSearch, built once over the loaded word list while the game loads.
#include <algorithm>

#include "platform/Log.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/ShortestLadders.h"
#include "puzzle/WordController_Custom.h"
#include "puzzle/WordListAsset.h"
#include "services/FireBaseManager.h"

namespace rungle {
namespace {

/// A list of ordinary words; empty (logged) when the asset is missing.
std::vector<std::string> LoadWordList(const std::string& name) {
    std::vector<std::string> words = LoadWordListAsset(name);
    if (words.empty())
        Log::Error(Format("hint: no word list '%s'; hints choose among equal words in the order found", name.c_str()));
    return words;
}

}  // namespace

void Rungle_GameplayController::Hint() {
    if (currentWordIndex < 0 || !levelData_) {
        Log::Info("Next word: no level in play");
        return;
    }
    (void)HintIE(lifetime_.Token());
}

std::optional<std::string> Rungle_GameplayController::NextOnFoundPath() const {
    // A chain found for another level leads elsewhere.
    if (lastFoundPath.empty() || lastFoundPath.front() != endWord) return std::nullopt;
    const std::string& from = LastAnswer();
    for (std::size_t i = lastFoundPath.size(); i-- > 1;)
        if (lastFoundPath[i] == from) return lastFoundPath[i - 1];
    return std::nullopt;
}

void Rungle_GameplayController::PlayHint(const std::string& hint) {
    Log::Info("Next word: " + hint);
    uiItemManager->UpdateText(hint, currentWordIndex);
    playingHint_ = true;
    CheckSubmit(hint);
    playingHint_ = false;
    HideWarning();
}

Task<> Rungle_GameplayController::HintIE(CancellationToken token) {
    // A numbered level's event: the daily ladder's day is no level number.
    if (countsInStats_ && FireBaseManager::Instance)
        FireBaseManager::Instance->LogEvent(FireBaseManager::WithLevel("Level_Hint_", level_));
    if (auto hint = NextOnFoundPath()) {
        PlayHint(*hint);
        co_return;
    }
    lastFoundPath = co_await FindPath(LastAnswer(), endWord, token);
    if (lastFoundPath.empty()) {
        Log::Info("Next word: Found nothing");
        co_return;
    }
    if (auto hint = NextOnFoundPath()) {
        PlayHint(*hint);
    } else {
        Log::Info("Next word: Found but not contain last answer");
    }
}

const HintSearch* Rungle_GameplayController::Search() {
    // Built with other tie lists than the ones set now: build again (only a test does that).
    const std::string lists = commonWordsAsset + '\n' + commonEasyWordsAsset;
    if (hintSearch_ && hintSearchLists_ == lists) return hintSearch_.get();
    auto* list = WordController_Custom::Instance;
    // Built only from a complete list: one built early would miss words for the whole run.
    if (!list || !list->IsReady()) return nullptr;
    // Sorted, so the words get the same ids whatever order the loader's set holds them in.
    std::vector<std::string> words(list->Words().begin(), list->Words().end());
    std::sort(words.begin(), words.end());
    const auto common = LoadWordList(commonWordsAsset);
    const auto commonEasy = LoadWordList(commonEasyWordsAsset);
    hintSearch_ = std::make_unique<HintSearch>(words, common, commonEasy);
    ladders_ = std::make_unique<ShortestLadders>(hintSearch_->Graph());
    hintSearchLists_ = lists;
    Log::Info(Format("hint: search built over %zu words, %zu common, %zu common-easy", words.size(), common.size(),
                     commonEasy.size()));
    return hintSearch_.get();
}

Task<> Rungle_GameplayController::PrepareHintSearchIE(CancellationToken token) {
    // Init runs as the main scene comes alive, normally after the loader has waited for the list.
    if (Search()) co_return;
    co_await WaitUntil([] { return WordController_Custom::Instance && WordController_Custom::Instance->IsReady(); },
                       token);
    (void)Search();
}

Task<std::vector<std::string>> Rungle_GameplayController::FindPath(std::string word1, std::string word2,
                                                                    CancellationToken token) {
    std::vector<std::string> ans;
    if (const HintSearch* search = Search()) {
        ans = search->Find(word1, word2);
        ++searchCount;
        Log::Info(Format("hint: searched %s -> %s: %zu words", word1.c_str(), word2.c_str(), ans.size()));
    } else {
        Log::Error("hint: the word list is not loaded yet; nothing to search");
    }
    // Hints always land a frame after the tap, as they did when the search ran over two frames.
    co_await Yield(token);
    co_return ans;
}

}  // namespace rungle
