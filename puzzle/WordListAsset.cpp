/*
 * Splits and normalises a text asset with the dictionary's own functions, but returns a list in
 * which one-letter words and duplicates stay, unlike the dictionary's set.
 */
#include "puzzle/WordListAsset.h"

#include "platform/Assets.h"
#include "puzzle/WordController_Custom.h"

namespace rungle {

std::vector<std::string> LoadWordListAsset(const std::string& name) {
    auto text = Assets::LoadText(name);
    if (!text) return {};
    std::vector<std::string> words;
    for (const std::string& entry : WordController_Custom::SplitEntries(*text))
        if (std::string word = WordController_Custom::NormalizeEntry(entry); !word.empty()) words.push_back(word);
    Assets::Release(name);
    return words;
}

}  // namespace rungle
