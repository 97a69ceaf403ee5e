#include "puzzle/HintSearch.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "platform/AsciiText.h"
#include "puzzle/WordFindData.h"

namespace rungle {
namespace {

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

/// Point first, then tie class (4 leaves room for every class).
int32_t OrderKey(int32_t point, TieClass tieClass) { return (point + 1) * 4 + int32_t(tieClass); }

}  // namespace

/// A search's working memory, made once with the index so that a search allocates nothing.
/// Marks are stamps: a word or group counts as marked in this search when its stamp is at least
/// `base`, which every search moves past the last one's, so nothing is cleared between searches.
/// A distance is kept as base + distance.
struct HintSearch::Memory {
    explicit Memory(const WordGraph& graph)
        : span(uint32_t(graph.Size()) + 2), forward(size_t(graph.Size()), 0), backward(forward), inChain(forward),
          rank(size_t(graph.Size())), parent(rank), forwardQueue(rank), backwardQueue(rank), chainWords(rank),
          levelBegin(size_t(graph.Size()) + 2), levelEnd(levelBegin), order(size_t(graph.Size())),
          forwardGroup(size_t(graph.GroupCount()), 0), backwardGroup(forwardGroup), first(size_t(graph.Size())) {}

    void NewSearch() {
        if (base > std::numeric_limits<uint32_t>::max() - 2 * span) {
            for (auto* marks : {&forward, &backward, &inChain, &forwardGroup, &backwardGroup})
                std::fill(marks->begin(), marks->end(), 0);
            base = 0;
        }
        base += span;
    }

    /// The order of a word among the new neighbours of its parent's level: the parent's place in
    /// the queue, then the point and tie class, then the letter position and the letter.
    struct Order {
        int32_t parentRank, key, position;
        char letter;
        int32_t id;
        bool operator<(const Order& o) const {
            return std::tie(parentRank, key, position, letter) < std::tie(o.parentRank, o.key, o.position, o.letter);
        }
    };
    /// A start word's neighbour, in the order found.
    struct First {
        int32_t id, key;
    };

    const uint32_t span;  ///< more than any distance
    uint32_t base = 0;
    /// Per word: distance from the start word's neighbours (1 for them) and to the end word;
    /// the level of a word on a shortest chain (inChain); and for those, the place in the queue
    /// of the level and the word it is reached from.
    std::vector<uint32_t> forward, backward, inChain;
    std::vector<int32_t> rank, parent;
    /// Words found from either side, level after level; the words of shortest chains, by level.
    std::vector<int32_t> forwardQueue, backwardQueue, chainWords;
    std::vector<size_t> levelBegin, levelEnd;
    std::vector<Order> order;
    /// Per group: read in this search, from either side.
    std::vector<uint32_t> forwardGroup, backwardGroup;
    std::vector<First> first;
};

/// One search; lives for one call of FindInto.
///
/// The chain is the one a plain breadth-first search from the start word gives, with its queue
/// order: level by level, and within a level by the parent's place in the queue, then point and
/// tie class, then letter position and letter (the order a node finds its new neighbours in,
/// sorted stably by point). The end word is reached through its neighbour one level up that
/// stands first in that queue, and so on back. All of that is decided within the words on
/// shortest chains: the first-queued neighbour of such a word one level up lies on one too.
/// So the search runs from both ends until they meet, which visits a small part of the list,
/// collects the words of all shortest chains, and orders only those, level by level.
class HintSearch::Run {
public:
    Run(const HintSearch& search, const std::string& word1, const std::string& word2)
        : graph_(*search.graph_), tieClass_(search.tieClass_), m_(*search.memory_), word1_(word1), word2_(word2),
          target_(graph_.Id(word2)) {}

    void Go(std::vector<std::string>& chain) {
        chain.clear();
        // A word outside the graph is never formed, and steps keep the length, so nothing
        // could reach these.
        if (target_ == WordGraph::kNone || word1_.size() != word2_.size()) return;
        m_.NewSearch();
        ExpandStart();
        if (targetFirst_) {
            chain.push_back(word2_);
            chain.push_back(word1_);
            return;
        }
        if (!TargetReachable()) return;
        SortFirst();
        if (!Meet()) return;
        CollectChains();
        RankLevels();
        for (int32_t v = target_;; v = m_.parent[size_t(v)]) {
            chain.push_back(graph_.Word(v));
            if (m_.inChain[size_t(v)] == m_.base + 1) break;
        }
        chain.push_back(word1_);
    }

private:
    /// The first level: every word one letter from the start word, the start word itself
    /// included when it is in the list (it finds itself at the first position holding a letter).
    void ExpandStart() {
        const std::string start = AsciiLower(word1_);
        const int32_t startId = graph_.Id(start);
        if (startId == WordGraph::kNone) return ExpandStartByName(start);
        for (int p = 0; p < int(start.size()) && !targetFirst_; ++p) {
            const int32_t group = graph_.GroupOf(startId, p);
            if (group == WordGraph::kNone) {
                // The graph drops a group holding only the start word; it still finds itself.
                if (IsLetter(start[size_t(p)])) Discover(startId);
                continue;
            }
            for (int32_t v : graph_.Members(group)) Discover(v);
        }
    }

    /// A start word not in the list has no place in the graph: form its candidates as strings.
    void ExpandStartByName(std::string candidate) {
        for (int p = 0; p < int(candidate.size()) && !targetFirst_; ++p) {
            const char kept = candidate[size_t(p)];
            for (const char* c = kLowerLetters; *c; ++c) {
                candidate[size_t(p)] = *c;
                if (int32_t v = graph_.Id(candidate); v != WordGraph::kNone) Discover(v);
            }
            candidate[size_t(p)] = kept;
        }
    }

    void Discover(int32_t id) {
        if (m_.forward[size_t(id)] >= m_.base || targetFirst_) return;
        m_.forward[size_t(id)] = m_.base + 1;
        m_.first[firstCount_++] = {id, OrderKey(GetPoint(graph_.Word(id), word2_), tieClass_[size_t(id)])};
        targetFirst_ = id == target_;
    }

    /// The search goes on from the start word's neighbours and visits their parts of the
    /// graph in full: an end word in none of them is known unreachable without the walk.
    bool TargetReachable() const {
        const int32_t part = graph_.Part(target_);
        for (size_t i = 0; i < firstCount_; ++i)
            if (graph_.Part(m_.first[i].id) == part) return true;
        return false;
    }

    /// The first level's queue order: by point and tie class, stably (insertion sort; a
    /// handful of words). It starts the forward queue and ranks the first level.
    void SortFirst() {
        auto* first = m_.first.data();
        for (size_t i = 1; i < firstCount_; ++i) {
            const Memory::First moving = first[i];
            size_t j = i;
            for (; j > 0 && first[j - 1].key > moving.key; --j) first[j] = first[j - 1];
            first[j] = moving;
        }
        for (size_t i = 0; i < firstCount_; ++i) {
            m_.forwardQueue[i] = first[i].id;
            m_.rank[size_t(first[i].id)] = int32_t(i);
        }
    }

    /// A queue of one side: the words of its last level are [begin, end), at distance `level`.
    struct Side {
        std::vector<int32_t>& queue;
        std::vector<uint32_t>& distance;
        std::vector<uint32_t>& groupRead;
        const std::vector<uint32_t>& other;
        size_t begin = 0, end = 0;
        uint32_t level = 0;
    };

    /// Grows the smaller side a level at a time until a word is reached from both; false if a
    /// side runs dry first.
    bool Meet() {
        Side forward{m_.forwardQueue, m_.forward, m_.forwardGroup, m_.backward, 0, firstCount_, 1};
        Side backward{m_.backwardQueue, m_.backward, m_.backwardGroup, m_.forward, 0, 1, 0};
        m_.backwardQueue[0] = target_;
        m_.backward[size_t(target_)] = m_.base;
        bool met = false;
        while (!met) {
            // Both sides lie in the end word's part (TargetReachable), so neither should run dry.
            Side& side = forward.end - forward.begin <= backward.end - backward.begin ? forward : backward;
            if (side.begin == side.end) return false;
            met = GrowLevel(side);
        }
        distance_ = forward.level + backward.level;
        meetLevel_ = forward.level;
        meetBegin_ = forward.begin;
        meetEnd_ = forward.end;
        return true;
    }

    /// Every group is read once per side: after that all its words are found from that side.
    bool GrowLevel(Side& side) {
        const uint32_t base = m_.base, next = base + side.level + 1;
        size_t count = side.end;
        bool met = false;
        for (size_t i = side.begin; i < side.end; ++i) {
            const int32_t u = side.queue[i];
            const int32_t* groups = graph_.Groups(u);
            for (int p = 0; p < graph_.Length(u); ++p) {
                const int32_t group = groups[p];
                if (group == WordGraph::kNone || side.groupRead[size_t(group)] >= base) continue;
                side.groupRead[size_t(group)] = base;
                for (int32_t v : graph_.Members(group)) {
                    if (side.distance[size_t(v)] >= base) continue;
                    side.distance[size_t(v)] = next;
                    side.queue[count++] = v;
                    met |= side.other[size_t(v)] >= base;
                }
            }
        }
        side.begin = side.end;
        side.end = count;
        ++side.level;
        return met;
    }

    /// The words of all shortest chains, level by level (1 to distance_): the forward queue's
    /// last level where the backward side reached it, then down by forward distance and up by
    /// backward distance, each level the neighbours of the one before at the right distance.
    void CollectChains() {
        const uint32_t base = m_.base;
        size_t count = 0;
        auto open = [&](uint32_t level) { m_.levelBegin[level] = m_.levelEnd[level] = count; };
        auto add = [&](uint32_t level, int32_t v) {
            m_.inChain[size_t(v)] = base + level;
            m_.chainWords[count++] = v;
            m_.levelEnd[level] = count;
        };
        open(meetLevel_);
        for (size_t i = meetBegin_; i < meetEnd_; ++i) {
            const int32_t v = m_.forwardQueue[i];
            if (m_.backward[size_t(v)] == base + (distance_ - meetLevel_)) add(meetLevel_, v);
        }
        auto grow = [&](uint32_t from, uint32_t to, const std::vector<uint32_t>& distance, uint32_t wanted) {
            open(to);
            for (size_t i = m_.levelBegin[from]; i < m_.levelEnd[from]; ++i)
                ForEachNeighbour(m_.chainWords[i], [&](int32_t u) {
                    if (distance[size_t(u)] == base + wanted && m_.inChain[size_t(u)] < base) add(to, u);
                });
        };
        for (uint32_t level = meetLevel_; level > 1; --level) grow(level, level - 1, m_.forward, level - 1);
        for (uint32_t level = meetLevel_; level < distance_; ++level)
            grow(level, level + 1, m_.backward, distance_ - level - 1);
    }

    /// From level 2 on: each word's parent is its first-queued neighbour one level up; the
    /// level is then put in queue order (Memory::Order) and ranked.
    void RankLevels() {
        const uint32_t base = m_.base;
        for (uint32_t level = 2; level <= distance_; ++level) {
            const size_t begin = m_.levelBegin[level], end = m_.levelEnd[level];
            for (size_t i = begin; i < end; ++i) {
                const int32_t v = m_.chainWords[i];
                int32_t parent = WordGraph::kNone;
                ForEachNeighbour(v, [&](int32_t u) {
                    if (m_.inChain[size_t(u)] == base + level - 1 &&
                        (parent == WordGraph::kNone || m_.rank[size_t(u)] < m_.rank[size_t(parent)]))
                        parent = u;
                });
                m_.parent[size_t(v)] = parent;
                m_.order[i - begin] = OrderOf(v, parent);
            }
            std::sort(m_.order.begin(), m_.order.begin() + ptrdiff_t(end - begin));
            for (size_t k = 0; k < end - begin; ++k) m_.rank[size_t(m_.order[k].id)] = int32_t(k);
        }
    }

    Memory::Order OrderOf(int32_t v, int32_t parent) const {
        const char* word = graph_.Letters(v);
        const char* from = graph_.Letters(parent);
        int p = 0;
        while (word[p] == from[p]) ++p;
        return {m_.rank[size_t(parent)], OrderKey(GetPoint(graph_.Word(v), word2_), tieClass_[size_t(v)]), p, word[p], v};
    }

    template <typename F>
    void ForEachNeighbour(int32_t v, F&& visit) const {
        const int32_t* groups = graph_.Groups(v);
        for (int p = 0; p < graph_.Length(v); ++p)
            if (groups[p] != WordGraph::kNone)
                for (int32_t u : graph_.Members(groups[p]))
                    if (u != v) visit(u);
    }

    const WordGraph& graph_;
    const std::vector<TieClass>& tieClass_;
    Memory& m_;
    const std::string& word1_;
    const std::string& word2_;
    const int32_t target_;
    size_t firstCount_ = 0;
    bool targetFirst_ = false;
    uint32_t distance_ = 0, meetLevel_ = 0;
    size_t meetBegin_ = 0, meetEnd_ = 0;
};

HintSearch::HintSearch(const std::vector<std::string>& words, const std::vector<std::string>& common,
                       const std::vector<std::string>& commonEasy)
    : graph_(std::make_unique<WordGraph>(words)), tieClass_(size_t(graph_->Size()), TieClass::Other),
      memory_(std::make_unique<Memory>(*graph_)) {
    for (const std::string& w : common)
        if (int32_t id = graph_->Id(w); id != WordGraph::kNone) tieClass_[size_t(id)] = TieClass::Common;
    for (const std::string& w : commonEasy)
        if (int32_t id = graph_->Id(w); id != WordGraph::kNone) tieClass_[size_t(id)] = TieClass::CommonEasy;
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
