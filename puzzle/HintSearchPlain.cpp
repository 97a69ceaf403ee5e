// StraightforwardFindPath: the hint search written plainly, for the tests that check HintSearch
// and the bench that compares their speed. In a file of its own so that the game, which never
// calls it, does not link it.
#include <algorithm>
#include <cstdint>
#include <deque>

#include "platform/AsciiText.h"
#include "puzzle/HintSearch.h"
#include "puzzle/WordFindData.h"

namespace rungle {

std::vector<std::string> StraightforwardFindPath(const std::string& word1, const std::string& word2,
                                                 const std::unordered_set<std::string>& words,
                                                 const std::unordered_set<std::string>& common,
                                                 const std::unordered_set<std::string>& commonEasy) {
    auto tieClass = [&](const std::string& w) {
        return commonEasy.count(w) ? TieClass::CommonEasy : common.count(w) ? TieClass::Common : TieClass::Other;
    };
    auto byPoint = [&](const WordFindData& a, const WordFindData& b) {
        if (a.point != b.point) return a.point < b.point;
        return tieClass(a.word) < tieClass(b.word);
    };
    std::vector<std::string> ans;
    std::unordered_set<std::string> checkedWord;
    checkedWord.reserve(words.size());
    std::deque<WordFindData> wordQueue;
    std::vector<WordFindData> allWord;

    // Every candidate not yet seen that the list holds becomes a node of allWord and of `found`.
    auto expand = [&](const WordFindData& node, bool allPositions, std::vector<WordFindData>& found) {
        // The letters around the changed one are lowered: lower the word once, change one letter.
        const std::string lowered = AsciiLower(node.word);
        for (size_t p = 0; p < lowered.size(); ++p) {
            if (!allPositions && int32_t(p) == node.position) continue;
            for (const char* c = kLowerLetters; *c; ++c) {
                std::string candidate = lowered;
                candidate[p] = *c;
                if (!words.count(candidate) || checkedWord.count(candidate)) continue;
                WordFindData next(candidate, GetPoint(candidate, word2), int32_t(allWord.size()), node.index,
                                  int32_t(p));
                allWord.push_back(next);
                found.push_back(next);
                checkedWord.insert(candidate);
            }
        }
    };

    allWord.emplace_back(word1, GetPoint(word1, word2), 0, -1, 0);
    std::vector<WordFindData> first;
    expand(WordFindData(allWord[0]), true, first);
    std::stable_sort(first.begin(), first.end(), byPoint);
    wordQueue.assign(first.begin(), first.end());

    while (!wordQueue.empty()) {
        WordFindData node = wordQueue.front();
        wordQueue.pop_front();
        if (node.word == word2) {
            ans.push_back(node.word);
            for (int32_t dad = node.dadIndex; dad != -1; dad = allWord[size_t(dad)].dadIndex)
                ans.push_back(allWord[size_t(dad)].word);
            return ans;
        }
        std::vector<WordFindData> neighbours;
        expand(node, false, neighbours);
        std::stable_sort(neighbours.begin(), neighbours.end(), byPoint);
        wordQueue.insert(wordQueue.end(), neighbours.begin(), neighbours.end());
    }
    return ans;
}

}  // namespace rungle
