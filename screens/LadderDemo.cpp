#include "screens/LadderDemo.h"

#include <cctype>

#include "platform/ui/Image.h"

namespace rungle {

void LadderDemo::Clear() {
    for (size_t row = 0; row < letters.size(); ++row) {
        for (size_t i = 0; i < letters[row].size(); ++i) {
            // The start and end words are given; the rows between are typed.
            const bool given = row == 0 || row + 1 == letters.size();
            const char c = given && row < words.size() && i < words[row].size() ? char(std::toupper(words[row][i])) : ' ';
            if (letters[row][i]) letters[row][i]->SetText(std::string(1, c));
            if (row < boxes.size() && i < boxes[row].size() && boxes[row][i]) boxes[row][i]->color = boxColor;
        }
    }
}

Sequence LadderDemo::PlayIE() {
    for (;;) {
        Clear();
        co_await WaitSeconds(0.8f);
        for (size_t row = 1; row < letters.size() && row < words.size(); ++row) {
            const std::string& word = words[row];
            const std::string& previous = words[row - 1];
            for (size_t i = 0; i < letters[row].size() && i < word.size(); ++i) {
                if (letters[row][i]) letters[row][i]->SetText(std::string(1, char(std::toupper(word[i]))));
                co_await WaitSeconds(letterSec);
            }
            if (row >= boxes.size()) continue;
            for (size_t i = 0; i < boxes[row].size() && i < word.size(); ++i)
                if (word[i] != previous[i] && boxes[row][i]) boxes[row][i]->color = changedColor;
            co_await WaitSeconds(0.45f);
        }
        if (!boxes.empty())
            for (Image* box : boxes.back())
                if (box) box->color = doneColor;
        co_await WaitSeconds(1.6f);
    }
}

}  // namespace rungle
