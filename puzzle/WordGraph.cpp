#include "puzzle/WordGraph.h"

#include <algorithm>

namespace rungle {
namespace {

bool IsLowerCase(const std::string& word) {
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

WordGraph::WordGraph(const std::vector<std::string>& words) {
    words_.reserve(words.size());
    for (const std::string& word : words) {
        if (!IsLowerCase(word) || ids_.count(word)) continue;
        ids_.emplace(word, int32_t(words_.size()));
        words_.push_back(word);
    }
    firstPosition_.reserve(words_.size());
    std::string candidate;
    for (const std::string& word : words_) {
        firstPosition_.push_back(uint32_t(positionBegin_.size()));
        candidate = word;
        for (size_t p = 0; p < word.size(); ++p) {
            positionBegin_.push_back(uint32_t(edges_.size()));
            for (char c = 'a'; c <= 'z'; ++c) {
                if (c == word[p]) continue;
                candidate[p] = c;
                if (int32_t id = Id(candidate); id != kNone) edges_.push_back(id);
            }
            candidate[p] = word[p];
        }
        positionBegin_.push_back(uint32_t(edges_.size()));
    }
}

int32_t WordGraph::Id(std::string_view word) const {
    auto it = ids_.find(word);
    return it == ids_.end() ? kNone : it->second;
}

std::span<const int32_t> WordGraph::Neighbours(int32_t id, int position) const {
    const std::string& word = Word(id);
    if (position < 0 || size_t(position) >= word.size()) return {};
    uint32_t k = firstPosition_[size_t(id)] + uint32_t(position);
    return {edges_.data() + positionBegin_[k], edges_.data() + positionBegin_[k + 1]};
}

std::span<const int32_t> WordGraph::AllNeighbours(int32_t id) const {
    uint32_t k = firstPosition_[size_t(id)];
    uint32_t end = k + uint32_t(Word(id).size());
    return {edges_.data() + positionBegin_[k], edges_.data() + positionBegin_[end]};
}

}  // namespace rungle
