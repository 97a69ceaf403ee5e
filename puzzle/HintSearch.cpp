#include "puzzle/HintSearch.h"

#include <algorithm>
#include <cstdint>

#include "platform/AsciiText.h"
#include "puzzle/WordFindData.h"

namespace rungle {
namespace {

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

/// One found word. Nodes are stored in queue order, so the queue is a cursor into the list.
/// Twelve bytes: the hot loop writes one for every word it looks at.
struct HintSearch::Node {
    int32_t id;
    int32_t dad;  ///< index of the node it was reached from; -1 for the start word
    int32_t key;  ///< (point + 1) * 4 + tie class: the order among new neighbours

    int32_t Point() const { return (key >> 2) - 1; }
    static int32_t Key(int32_t point, uint8_t tieClass) { return (point + 1) * 4 + tieClass; }
};

/// The state of one search; lives for one call of Find.
class HintSearch::Run {
public:
    Run(const HintSearch& search, const std::string& word1, const std::string& word2)
        : graph_(*search.graph_), tieClass_(search.tieClass_), word1_(word1), word2_(word2),
          target_(graph_.Id(word2)), visited_(search.visited_.get()), groupDone_(search.groupDone_.get() + 1),
          nodes_(search.nodes_.get()), open_(search.open_.get()) {}

    void Go(std::vector<std::string>& chain) {
        chain.clear();
        // A word outside the graph is never formed, and steps keep the length, so nothing
        // could reach these.
        if (target_ == WordGraph::kNone || word1_.size() != word2_.size()) return;
        std::fill_n(visited_, size_t(graph_.Size()), false);
        std::fill_n(groupDone_, size_t(graph_.GroupCount()), false);
        groupDone_[WordGraph::kNone] = true;
        nodes_[count_++] = {WordGraph::kNone, -1, 0};
        ExpandStart();
        if (found_ < 0 && !TargetReachable()) return;
        if (found_ < 0) SortFrom(1);
        for (size_t head = 1; found_ < 0 && head < count_; ++head) Expand(int32_t(head));
        if (found_ >= 0) Chain(chain);
    }

private:
    /// The start word is not marked found, so when it is in the list it finds itself: in its
    /// group at the first position holding a letter, in alphabetical place.
    void ExpandStart() {
        const std::string start = AsciiLower(word1_);
        const int32_t startId = graph_.Id(start);
        if (startId == WordGraph::kNone) return ExpandStartByName(start);
        for (int p = 0; p < int(start.size()) && found_ < 0; ++p) {
            const int32_t group = graph_.GroupOf(startId, p);
            if (group == WordGraph::kNone) {
                // The graph drops a group holding only the start word; it still finds itself.
                if (IsLetter(start[size_t(p)])) Discover(startId);
                continue;
            }
            for (int32_t v : graph_.Members(group)) Discover(v);
            groupDone_[size_t(group)] = true;
        }
    }

    /// A start word not in the list has no place in the graph: form its candidates as strings.
    void ExpandStartByName(std::string candidate) {
        for (int p = 0; p < int(candidate.size()) && found_ < 0; ++p) {
            const char kept = candidate[size_t(p)];
            for (const char* c = kLowerLetters; *c; ++c) {
                candidate[size_t(p)] = *c;
                if (int32_t v = graph_.Id(candidate); v != WordGraph::kNone) Discover(v);
            }
            candidate[size_t(p)] = kept;
        }
    }

    /// The search goes on from the start word's neighbours and visits their parts of the
    /// graph in full: an end word in none of them is known unreachable without the walk.
    bool TargetReachable() const {
        const int32_t part = graph_.Part(target_);
        for (size_t i = 1; i < count_; ++i)
            if (graph_.Part(nodes_[i].id) == part) return true;
        return false;
    }

    /// The hot loop. A group is read once per search: after that every word of it is found,
    /// so any later node sharing it would find nothing new there. That also skips the position
    /// a node was reached by, whose group its parent read. The point of a neighbour follows
    /// from its parent's, as only the free letter differs.
    ///
    /// Whether a group is new is a coin toss the processor cannot learn, so the positions
    /// worth reading are gathered without a branch first (a missing group, kNone, reads the
    /// always-set flag before the others), and only those are walked.
    void Expand(int32_t index) {
        const Node node = nodes_[size_t(index)];
        const size_t begin = count_;
        bool* const visited = visited_;
        bool* const groupDone = groupDone_;
        const uint8_t* const tieClass = tieClass_.data();
        const char* const word = graph_.Letters(node.id);
        const int32_t* const groups = graph_.Groups(node.id);
        const int length = graph_.Length(node.id);
        const int32_t target = target_;
        const int32_t point = node.Point();
        Node* const out = nodes_;
        size_t count = count_;
        for (int p = 0; p < length; ++p) {
            const int32_t group = groups[p];
            if (groupDone[group]) continue;
            groupDone[group] = true;
            const char wanted = word2_[size_t(p)];
            const int32_t base = point - (word[p] == wanted);
            const int32_t* ids = graph_.Members(group).data();
            const char* letters = graph_.MemberLetters(group).data();
            const size_t members = graph_.Members(group).size();
            for (size_t m = 0; m < members; ++m) {
                // Most members were found already, at random: rather than branch on it, write
                // each into the next free slot and keep it only when it is new.
                const int32_t v = ids[m];
                out[count] = {v, index, Node::Key(base + (letters[m] == wanted), tieClass[v])};
                count += !visited[v];
                visited[v] = true;
                // The end word is met once only, so meeting it means it is new.
                if (v == target) {
                    count_ = count;
                    found_ = int32_t(count - 1);
                    return;
                }
            }
        }
        count_ = count;
        SortFrom(begin);
    }

    /// Used for the start word's neighbours only.
    void Discover(int32_t id) {
        if (visited_[size_t(id)] || found_ >= 0) return;
        visited_[size_t(id)] = true;
        nodes_[count_++] = {id, 0, Node::Key(GetPoint(graph_.Word(id), word2_), tieClass_[size_t(id)])};
        // The chain is fixed once the end word is found; taking it out of the queue later
        // would give the same one.
        if (id == target_) found_ = int32_t(count_ - 1);
    }

    /// Stable insertion sort by key: the ranges are a handful of words.
    void SortFrom(size_t begin) {
        for (size_t i = begin + 1; i < count_; ++i) {
            Node moving = nodes_[i];
            size_t j = i;
            for (; j > begin && nodes_[j - 1].key > moving.key; --j) nodes_[j] = nodes_[j - 1];
            nodes_[j] = moving;
        }
    }

    void Chain(std::vector<std::string>& ans) const {
        for (int32_t i = found_; i >= 0; i = nodes_[size_t(i)].dad)
            ans.push_back(i == 0 ? word1_ : graph_.Word(nodes_[size_t(i)].id));
    }

    const WordGraph& graph_;
    const std::vector<uint8_t>& tieClass_;
    const std::string& word1_;
    const std::string& word2_;
    const int32_t target_;
    /// The search's own buffers (see HintSearch), cleared here rather than allocated.
    bool* const visited_;
    bool* const groupDone_;  ///< indexed by group, and by kNone (-1), always set
    Node* const nodes_;
    int* const open_;
    size_t count_ = 0;
    int32_t found_ = -1;
};

HintSearch::HintSearch(const std::vector<std::string>& words, const std::vector<std::string>& common,
                       const std::vector<std::string>& commonEasy)
    : graph_(std::make_unique<WordGraph>(words)), tieClass_(size_t(graph_->Size()), 2),
      visited_(new bool[size_t(graph_->Size())]), groupDone_(new bool[size_t(graph_->GroupCount()) + 1]),
      nodes_(new Node[size_t(graph_->Size()) + 2]), open_(new int[size_t(graph_->MaxLength())]) {
    for (const std::string& w : common)
        if (int32_t id = graph_->Id(w); id != WordGraph::kNone) tieClass_[size_t(id)] = 1;
    for (const std::string& w : commonEasy)
        if (int32_t id = graph_->Id(w); id != WordGraph::kNone) tieClass_[size_t(id)] = 0;
}

HintSearch::~HintSearch() = default;

std::vector<std::string> HintSearch::Find(const std::string& word1, const std::string& word2) const {
    std::vector<std::string> chain;
    FindInto(word1, word2, chain);
    return chain;
}

void HintSearch::FindInto(const std::string& word1, const std::string& word2, std::vector<std::string>& chain) const {
    Run(*this, word1, word2).Go(chain);
}

}  // namespace rungle
