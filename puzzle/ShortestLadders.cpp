#include "puzzle/ShortestLadders.h"

#include <algorithm>

namespace rungle {
namespace {

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > ShortestLadders::kCountMax - b ? ShortestLadders::kCountMax : a + b; }

}  // namespace

ShortestLadders::ShortestLadders(const WordGraph& graph)
    : graph_(graph), toEnd_(size_t(graph.Size()), -1), paths_(size_t(graph.Size()), 0) {
    queue_.reserve(size_t(graph.Size()));
}

bool ShortestLadders::Measure(std::string_view start, std::string_view end) {
    best_ = -1;
    count_ = 0;
    std::fill(toEnd_.begin(), toEnd_.end(), int16_t(-1));
    const int32_t s = graph_.Id(start), e = graph_.Id(end);
    if (s == WordGraph::kNone || e == WordGraph::kNone) return false;
    DistancesToEnd(e);
    if (toEnd_[size_t(s)] < 0) return false;
    best_ = toEnd_[size_t(s)];
    CountFrom(s);
    return true;
}

void ShortestLadders::DistancesToEnd(int32_t end) {
    queue_.clear();
    queue_.push_back(end);
    toEnd_[size_t(end)] = 0;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int32_t u = queue_[head];
        const int16_t next = int16_t(toEnd_[size_t(u)] + 1);
        for (int p = 0; p < graph_.Length(u); ++p) {
            const int32_t group = graph_.GroupOf(u, p);
            if (group == WordGraph::kNone) continue;
            for (int32_t v : graph_.Members(group))
                if (toEnd_[size_t(v)] < 0) {
                    toEnd_[size_t(v)] = next;
                    queue_.push_back(v);
                }
        }
    }
}

void ShortestLadders::CountFrom(int32_t start) {
    // Only words one move nearer the end than the layer before are ever touched, so their path
    // counts start at 0 from the last measure's clean-up below.
    layer_.assign(1, start);
    paths_[size_t(start)] = 1;
    touched_.assign(1, start);
    for (int d = best_; d > 0; --d) {
        next_.clear();
        for (int32_t u : layer_)
            for (int p = 0; p < graph_.Length(u); ++p) {
                const int32_t group = graph_.GroupOf(u, p);
                if (group == WordGraph::kNone) continue;
                for (int32_t v : graph_.Members(group)) {
                    if (toEnd_[size_t(v)] != d - 1) continue;
                    if (paths_[size_t(v)] == 0) next_.push_back(v), touched_.push_back(v);
                    paths_[size_t(v)] = SaturatingAdd(paths_[size_t(v)], paths_[size_t(u)]);
                }
            }
        layer_.swap(next_);
    }
    count_ = layer_.empty() ? 0 : paths_[size_t(layer_.front())];  // the last layer is the end word
    for (int32_t v : touched_) paths_[size_t(v)] = 0;
}

int ShortestLadders::ToEnd(std::string_view word) const {
    const int32_t id = graph_.Id(word);
    return id == WordGraph::kNone ? -1 : toEnd_[size_t(id)];
}

int ShortestLadders::LeftAt(const std::vector<std::string>& rungs) const {
    if (best_ < 0) return rungs.empty() ? 0 : 1;
    for (size_t i = 0; i < rungs.size(); ++i)
        if (ToEnd(rungs[i]) != best_ - int(i + 1)) return int(i + 1);
    return 0;
}

std::vector<RungMark> ShortestLadders::Marks(const std::vector<std::string>& rungs, const std::vector<bool>& hinted) const {
    const int left = LeftAt(rungs);
    std::vector<RungMark> marks;
    marks.reserve(rungs.size());
    for (size_t i = 0; i < rungs.size(); ++i) {
        if (i < hinted.size() && hinted[i]) marks.push_back(RungMark::Hint);
        else marks.push_back(left == 0 || int(i + 1) < left ? RungMark::Best : RungMark::Detour);
    }
    return marks;
}

}  // namespace rungle
