/*
 * Turns a date's text into a word ladder: the text is hashed to a seed, from which a length, a
 * start word and an end word are drawn. The constructor sets up the search and a sorted pool of
 * possible ends, which later calls draw from. A breadth-first pass finds the ends at the drawn
 * distance, and the hint search supplies the chain between them.
 */
#include "puzzle/DailyPick.h"

#include <algorithm>
#include <deque>

#include "puzzle/HintSearch.h"
#include "puzzle/WordGraph.h"

namespace rungle {
namespace {

/// Draws before giving up on lists too small to hold a day's ladder; a real list needs one or two.
constexpr int kDraws = 200;

// Dropping duplicates keeps a repeated word from being drawn more often than the others.
std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace

DailyPick::DailyPick(const std::vector<std::string>& words, const std::vector<std::string>& common,
                     const std::vector<std::string>& commonEasy, const std::vector<std::string>& excluded) {
    // Sorted, so each word gets the same id whatever order the caller's set handed them in.
    search_ = std::make_unique<HintSearch>(Sorted(words), common, commonEasy);
    const std::vector<std::string> barred = Sorted(excluded);
    const WordGraph& graph = search_->Graph();
    for (const std::string& word : Sorted(common)) {
        if (std::binary_search(barred.begin(), barred.end(), word)) continue;
        const std::int32_t id = graph.Id(word);
        // A word without neighbours can start no chain, so it would only waste draws.
        if (id == WordGraph::kNone || !graph.HasNeighbours(id)) continue;
        pool_.push_back(word);
        poolIds_.push_back(id);
    }
}

// Defined here, where HintSearch is a complete type, as the unique_ptr needs to delete it.
DailyPick::~DailyPick() = default;

std::uint64_t DailyPick::Hash(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Unsigned, so bytes above 127 hash alike whether or not plain char is signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t DailyPick::Next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::vector<int> DailyPick::Distances(std::int32_t from) const {
    const WordGraph& graph = search_->Graph();
    std::vector<int> dist(size_t(graph.Size()), -1);
    std::deque<std::int32_t> queue{from};
    dist[size_t(from)] = 0;
    while (!queue.empty()) {
        const std::int32_t id = queue.front();
        queue.pop_front();
        for (int p = 0; p < graph.Length(id); ++p) {
            const std::int32_t group = graph.GroupOf(id, p);
            if (group == WordGraph::kNone) continue;
            for (std::int32_t next : graph.Members(group)) {
                // The first visit is by a shortest route, so a distance once set is final.
                if (dist[size_t(next)] >= 0) continue;
                dist[size_t(next)] = dist[size_t(id)] + 1;
                queue.push_back(next);
            }
        }
    }
    return dist;
}

int DailyPick::Moves(const std::string& from, const std::string& to) const {
    // A chain of three words is two moves; an empty one gives -1.
    return int(search_->Find(from, to).size()) - 1;
}

std::optional<Rungle_LevelData> DailyPick::For(std::string_view date) const {
    if (poolIds_.empty()) return std::nullopt;
    const WordGraph& graph = search_->Graph();
    std::uint64_t state = Hash(date);
    for (int draw = 0; draw < kDraws; ++draw) {
        // The remainder is 0 to 2, so the target is 5 to 7. The order and number of Next calls
        // decide the ladder: changing either changes the ladders of existing dates.
        const int target = kMinBest + int(Next(state) % std::uint64_t(kMaxBest - kMinBest + 1));
        const std::int32_t start = poolIds_[Next(state) % poolIds_.size()];
        const std::vector<int> dist = Distances(start);
        std::vector<std::int32_t> ends;
        for (std::int32_t id : poolIds_)
            if (dist[size_t(id)] == target) ends.push_back(id);
        // Also keeps the remainder below from dividing by zero; the next draw carries on from the
        // advanced state.
        if (ends.empty()) continue;
        const std::int32_t end = ends[Next(state) % ends.size()];
        std::vector<std::string> chain = search_->Find(graph.Word(start), graph.Word(end));
        if (int(chain.size()) != target + 1) continue;  // cannot happen: both searches are shortest
        std::reverse(chain.begin(), chain.end());
        Rungle_LevelData record;
        record.best = target;
        record.listWord = std::move(chain);
        record.name = "Daily " + std::string(date);
        return record;
    }
    return std::nullopt;
}

}  // namespace rungle
