// The hint of the puzzle controller: the next word of a shortest chain from the last accepted
// word to the end word, typed into the current row and submitted like any word. Chains found are
// cached, so hints in a row along the same chain search only once.
#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "flow/GameController.h"
#include "platform/Log.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/WordController_Custom.h"
#include "puzzle/WordFindData.h"
#include "services/FireBaseManager.h"

namespace rungle {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool InList(const std::string& word) {
    return WordController_Custom::Instance && WordController_Custom::Instance->Contain(word);
}

}  // namespace

int Rungle_GameplayController::GetPoint(const std::string& w, const std::string& w2) {
    if (w.size() != w2.size()) return -1;
    int same = 0;
    for (std::size_t i = 0; i < w.size(); ++i) same += w[i] == w2[i] ? 1 : 0;
    return same;
}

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
    const std::string from = Lower(lastAnswer);
    for (std::size_t i = lastFoundPath.size(); i-- > 1;)
        if (Lower(lastFoundPath[i]) == from) return lastFoundPath[i - 1];
    return std::nullopt;
}

void Rungle_GameplayController::PlayHint(const std::string& hint) {
    Log::Info("Next word: " + hint);
    uiItemManager->UpdateText(Upper(hint), currentWordIndex);
    CheckSubmit(Lower(hint));
    HideWarning();
}

Task<> Rungle_GameplayController::HintIE(CancellationToken token) {
    if (FireBaseManager::Instance) {
        const int level = GameController::Instance ? GameController::Instance->currentLevel : -1;
        FireBaseManager::Instance->LogEvent(FireBaseManager::WithLevel("Level_Hint_", level));
    }
    if (auto hint = NextOnFoundPath()) {
        PlayHint(*hint);
        co_return;
    }
    lastFoundPath = co_await FindPath(lastAnswer, endWord, token);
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

Task<std::vector<std::string>> Rungle_GameplayController::FindPath(std::string word1, std::string word2,
                                                                    CancellationToken token) {
    std::vector<std::string> ans;
    std::unordered_set<std::string> checkedWord;
    std::vector<WordFindData> allWord;
    std::vector<WordFindData> wordQueue;
    const std::string alphabet = allCharacter;
    const auto byPoint = [](const WordFindData& a, const WordFindData& b) { return a.point < b.point; };
    // New neighbours of `node`: every letter of every position but the one that reached it.
    const auto expand = [&](const WordFindData node, bool allPositions) {
        std::vector<WordFindData> found;
        for (std::size_t p = 0; p < node.word.size(); ++p) {
            if (!allPositions && int(p) == node.position) continue;
            for (char c : alphabet) {
                std::string candidate = Lower(node.word.substr(0, p)) + c + Lower(node.word.substr(p + 1));
                if (checkedWord.contains(candidate) || !InList(candidate)) continue;
                checkedWord.insert(candidate);
                WordFindData next(candidate, GetPoint(candidate, word2), int32_t(allWord.size()), node.index,
                                  int32_t(p));
                allWord.push_back(next);
                found.push_back(std::move(next));
            }
        }
        std::stable_sort(found.begin(), found.end(), byPoint);
        return found;
    };

    allWord.emplace_back(word1, GetPoint(word1, word2), 0, -1, 0);
    wordQueue = expand(allWord[0], true);
    co_await Yield(token);

    for (std::size_t head = 0; head < wordQueue.size(); ++head) {
        const WordFindData node = wordQueue[head];
        if (node.word == word2) {
            ans.push_back(node.word);
            for (int dad = node.dadIndex; dad != -1; dad = allWord[dad].dadIndex) ans.push_back(allWord[dad].word);
            co_return ans;
        }
        auto found = expand(node, false);
        wordQueue.insert(wordQueue.end(), found.begin(), found.end());
    }
    co_return ans;
}

}  // namespace rungle
