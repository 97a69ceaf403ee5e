#include "puzzle/ShortestLadders.h"

#include <algorithm>

namespace rungle {
namespace {

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > ShortestLadders::kCountMax - b ? ShortestLadders::kCountMax : a + b; }

uint64_t SaturatingMul(uint64_t a, uint64_t b) {
    return a != 0 && b > ShortestLadders::kCountMax / a ? ShortestLadders::kCountMax : a * b;
}

/// Calls f(v) for every word one letter from `u`.
template <typename F>
void ForNeighbours(const WordGraph& graph, int32_t u, F&& f) {
    for (int p = 0; p < graph.Length(u); ++p) {
        const int32_t group = graph.GroupOf(u, p);
        if (group == WordGraph::kNone) continue;
        for (int32_t v : graph.Members(group))
            if (v != u) f(v);
    }
}

}  // namespace

ShortestLadders::ShortestLadders(const WordGraph& graph) : graph_(graph), onRoute_(size_t(graph.Size()), 0) {
    for (Side* side : {&fromStart_, &fromEnd_}) {
        side->depth.assign(size_t(graph.Size()), -1);
        side->paths.assign(size_t(graph.Size()), 0);
        side->reached.reserve(size_t(graph.Size()));
    }
}

void ShortestLadders::Reset() {
    // Only the words the last measure reached were touched.
    for (Side* side : {&fromStart_, &fromEnd_}) {
        for (int32_t v : side->reached) {
            side->depth[size_t(v)] = -1;
            side->paths[size_t(v)] = 0;
            onRoute_[size_t(v)] = 0;
        }
        side->reached.clear();
        side->layerBegin.clear();
    }
    best_ = -1;
    count_ = 0;
}

void ShortestLadders::Begin(Side& side, int32_t word) {
    side.depth[size_t(word)] = 0;
    side.paths[size_t(word)] = 1;
    side.reached.push_back(word);
    side.layerBegin = {0, 1};
}

bool ShortestLadders::Grow(Side& side) {
    const size_t begin = side.layerBegin[side.layerBegin.size() - 2], end = side.layerBegin.back();
    const int16_t next = int16_t(side.Depth() + 1);
    for (size_t i = begin; i < end; ++i) {
        const int32_t u = side.reached[i];
        ForNeighbours(graph_, u, [&](int32_t v) {
            if (side.depth[size_t(v)] < 0) {
                side.depth[size_t(v)] = next;
                side.reached.push_back(v);
            }
            if (side.depth[size_t(v)] == next)
                side.paths[size_t(v)] = SaturatingAdd(side.paths[size_t(v)], side.paths[size_t(u)]);
        });
    }
    side.layerBegin.push_back(side.reached.size());
    return side.reached.size() > end;
}

void ShortestLadders::MarkBack(const Side& side, int fromLayer) {
    for (int k = fromLayer - 1; k >= 0; --k)
        for (size_t i = side.layerBegin[size_t(k)]; i < side.layerBegin[size_t(k) + 1]; ++i) {
            const int32_t u = side.reached[i];
            ForNeighbours(graph_, u, [&](int32_t v) {
                if (side.depth[size_t(v)] == k + 1 && onRoute_[size_t(v)]) onRoute_[size_t(u)] = 1;
            });
        }
}

bool ShortestLadders::Measure(std::string_view start, std::string_view end) {
    Reset();
    const int32_t s = graph_.Id(start), e = graph_.Id(end);
    if (s == WordGraph::kNone || e == WordGraph::kNone) return false;
    Begin(fromStart_, s);
    Begin(fromEnd_, e);
    // The two sides meet in the newest layer of the side grown last.
    Side* grown = &fromStart_;
    const Side* other = &fromEnd_;
    auto meets = [&] {
        const size_t begin = grown->layerBegin[grown->layerBegin.size() - 2];
        for (size_t i = begin; i < grown->reached.size(); ++i)
            if (other->depth[size_t(grown->reached[i])] >= 0) return true;
        return false;
    };
    while (!meets()) {
        // The side with the smaller newest layer grows: it has the fewer words to expand.
        const auto layerSize = [](const Side& side) { return side.reached.size() - side.layerBegin[side.layerBegin.size() - 2]; };
        grown = layerSize(fromStart_) <= layerSize(fromEnd_) ? &fromStart_ : &fromEnd_;
        other = grown == &fromStart_ ? &fromEnd_ : &fromStart_;
        if (!Grow(*grown)) return false;  // that side's part of the list is used up: no chain
    }
    best_ = fromStart_.Depth() + fromEnd_.Depth();
    // The meeting words: the newest layer of the side grown last that the other side reached at
    // its own depth (the other side's newest layer).
    const size_t begin = grown->layerBegin[grown->layerBegin.size() - 2];
    for (size_t i = begin; i < grown->reached.size(); ++i) {
        const int32_t v = grown->reached[i];
        if (other->depth[size_t(v)] != other->Depth()) continue;
        count_ = SaturatingAdd(count_, SaturatingMul(fromStart_.paths[size_t(v)], fromEnd_.paths[size_t(v)]));
        onRoute_[size_t(v)] = 1;
    }
    MarkBack(fromStart_, fromStart_.Depth());
    MarkBack(fromEnd_, fromEnd_.Depth());
    return true;
}

bool ShortestLadders::OnRoute(std::string_view word, int moves) const {
    const int32_t id = graph_.Id(word);
    if (id == WordGraph::kNone || !onRoute_[size_t(id)]) return false;
    // A word on a shortest chain stands at one distance from the start; the side that reached it
    // says which.
    if (fromStart_.depth[size_t(id)] >= 0) return fromStart_.depth[size_t(id)] == moves;
    return fromEnd_.depth[size_t(id)] == best_ - moves;
}

int ShortestLadders::LeftAt(const std::vector<std::string>& rungs) const {
    if (best_ < 0) return rungs.empty() ? 0 : 1;
    for (size_t i = 0; i < rungs.size(); ++i)
        if (!OnRoute(rungs[i], int(i + 1))) return int(i + 1);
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
