#include "puzzle/HintSearch.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "puzzle/WordFindData.h"

namespace rungle {
namespace {

constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyz";

std::string AsciiLower(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return word;
}

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

/// One found word. Nodes are stored in queue order, so the queue is a cursor into the list.
struct HintSearch::Node {
    int32_t id;
    int32_t dad;       ///< index of the node it was reached from; -1 for the start word
    int32_t position;  ///< letter changed to reach it
    int32_t key;       ///< (point + 1) * 4 + tie class: the order among new neighbours
};

/// The state of one search; lives for one call of Find.
class HintSearch::Run {
public:
    Run(const HintSearch& search, const std::string& word1, const std::string& word2)
        : graph_(*search.graph_), tieClass_(search.tieClass_), word1_(word1), word2_(word2),
          target_(graph_.Id(word2)), visited_(size_t(graph_.Size()), 0) {
        nodes_.reserve(size_t(graph_.Size()) + 1);
    }

    std::vector<std::string> Go() {
        // A word outside the graph is never formed, so nothing could reach it.
        if (target_ == WordGraph::kNone) return {};
        nodes_.push_back({WordGraph::kNone, -1, 0, 0});
        ExpandStart();
        if (found_ < 0) SortFrom(1);
        for (size_t head = 1; found_ < 0 && head < nodes_.size(); ++head) Expand(int32_t(head));
        return found_ < 0 ? std::vector<std::string>{} : Chain();
    }

private:
    void ExpandStart() {
        const std::string start = AsciiLower(word1_);
        int32_t startId = graph_.Id(start);
        if (startId == WordGraph::kNone) return ExpandStartByName(start);
        // The start word is not marked found, so it finds itself where its first letter is
        // formed again, in alphabetical place among that position's neighbours.
        size_t selfAt = 0;
        while (selfAt < start.size() && !IsLetter(start[selfAt])) ++selfAt;
        for (int p = 0; p < int(start.size()) && found_ < 0; ++p) {
            bool selfHere = size_t(p) == selfAt;
            for (int32_t v : graph_.Neighbours(startId, p)) {
                if (selfHere && graph_.Word(v)[size_t(p)] > start[size_t(p)]) {
                    Discover(startId, 0, p);
                    selfHere = false;
                }
                Discover(v, 0, p);
            }
            if (selfHere) Discover(startId, 0, p);
        }
    }

    /// A start word not in the list has no neighbour list: form its candidates as strings.
    void ExpandStartByName(std::string candidate) {
        for (int p = 0; p < int(candidate.size()) && found_ < 0; ++p) {
            const char kept = candidate[size_t(p)];
            for (const char* c = kAlphabet; *c; ++c) {
                candidate[size_t(p)] = *c;
                if (int32_t v = graph_.Id(candidate); v != WordGraph::kNone) Discover(v, 0, p);
            }
            candidate[size_t(p)] = kept;
        }
    }

    void Expand(int32_t index) {
        const Node node = nodes_[size_t(index)];
        const size_t begin = nodes_.size();
        const int length = int(graph_.Word(node.id).size());
        for (int p = 0; p < length && found_ < 0; ++p) {
            if (p == node.position) continue;
            for (int32_t v : graph_.Neighbours(node.id, p)) Discover(v, index, p);
        }
        SortFrom(begin);
    }

    void Discover(int32_t id, int32_t dad, int position) {
        if (visited_[size_t(id)] || found_ >= 0) return;
        visited_[size_t(id)] = 1;
        int32_t key = (GetPoint(graph_.Word(id), word2_) + 1) * 4 + tieClass_[size_t(id)];
        nodes_.push_back({id, dad, position, key});
        // The chain is fixed once the end word is found; taking it out of the queue later
        // would give the same one.
        if (id == target_) found_ = int32_t(nodes_.size() - 1);
    }

    /// Stable insertion sort by key: the ranges are a handful of words.
    void SortFrom(size_t begin) {
        for (size_t i = begin + 1; i < nodes_.size(); ++i) {
            Node moving = nodes_[i];
            size_t j = i;
            for (; j > begin && nodes_[j - 1].key > moving.key; --j) nodes_[j] = nodes_[j - 1];
            nodes_[j] = moving;
        }
    }

    std::vector<std::string> Chain() const {
        std::vector<std::string> ans;
        for (int32_t i = found_; i >= 0; i = nodes_[size_t(i)].dad)
            ans.push_back(i == 0 ? word1_ : graph_.Word(nodes_[size_t(i)].id));
        return ans;
    }

    const WordGraph& graph_;
    const std::vector<uint8_t>& tieClass_;
    const std::string& word1_;
    const std::string& word2_;
    const int32_t target_;
    std::vector<uint8_t> visited_;
    std::vector<Node> nodes_;
    int32_t found_ = -1;
};

HintSearch::HintSearch(const std::vector<std::string>& words, const std::vector<std::string>& common,
                       const std::vector<std::string>& commonEasy)
    : graph_(std::make_unique<WordGraph>(words)), tieClass_(size_t(graph_->Size()), 2) {
    for (const std::string& w : common)
        if (int32_t id = graph_->Id(w); id != WordGraph::kNone) tieClass_[size_t(id)] = 1;
    for (const std::string& w : commonEasy)
        if (int32_t id = graph_->Id(w); id != WordGraph::kNone) tieClass_[size_t(id)] = 0;
}

std::vector<std::string> HintSearch::Find(const std::string& word1, const std::string& word2) const {
    return Run(*this, word1, word2).Go();
}

std::vector<std::string> StraightforwardFindPath(const std::string& word1, const std::string& word2,
                                                 const std::unordered_set<std::string>& words,
                                                 const std::unordered_set<std::string>& common,
                                                 const std::unordered_set<std::string>& commonEasy) {
    auto tieClass = [&](const std::string& w) { return commonEasy.count(w) ? 0 : common.count(w) ? 1 : 2; };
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
            for (const char* c = kAlphabet; *c; ++c) {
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
