#pragma once
// DailyPick: chooses the daily ladder of a calendar date — the same ladder for every player on
// that date, on every machine and build. The date's text ("2026-12-24") is hashed (FNV-1a, 64
// bits) into the seed of a small generator of our own (splitmix64); both ends are drawn from the
// common words that are no endpoint of a numbered level, and the shortest chain between them
// takes 5 to 7 moves. Nothing here depends on a standard library's random distributions or on the
// order a hash set holds its words: the pool and the word ids are sorted first. Knows nothing of
// clocks, files or the board.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Rungle_LevelData.h"

namespace rungle {

class HintSearch;

class DailyPick {
public:
    /// Fewest and most moves of the day's shortest chain, the end word included.
    static constexpr int kMinBest = 5;
    static constexpr int kMaxBest = 7;

    /// `words`: the words a step may use. `common`: the ordinary words the ends are drawn from
    /// (those in `words` only). `commonEasy`: preferred among equal steps of the chain kept with
    /// the record, as hints prefer them. `excluded`: words no end may be (the numbered levels'
    /// start and end words). Builds in a few milliseconds.
    DailyPick(const std::vector<std::string>& words, const std::vector<std::string>& common,
              const std::vector<std::string>& commonEasy, const std::vector<std::string>& excluded);
    ~DailyPick();
    DailyPick(const DailyPick&) = delete;
    DailyPick& operator=(const DailyPick&) = delete;

    /// The ladder of `date` (any text; the game passes "YYYY-MM-DD"): `listWord` a shortest chain
    /// from the start word to the end word, `best` its moves, `name` "Daily " + date. Nullopt when
    /// the lists hold no pair of ends 5 to 7 moves apart.
    std::optional<Rungle_LevelData> For(std::string_view date) const;

    /// Moves of the shortest chain from one word to another; -1 when there is none.
    int Moves(const std::string& from, const std::string& to) const;

    /// Words the ends are drawn from, in alphabetical order.
    const std::vector<std::string>& Pool() const { return pool_; }

    /// FNV-1a (64 bits) of the text.
    static std::uint64_t Hash(std::string_view text);
    /// One step of splitmix64: advances `state` and returns the next number.
    static std::uint64_t Next(std::uint64_t& state);

private:
    /// Moves from `from` to every word of the list (-1 where it cannot be reached).
    std::vector<int> Distances(std::int32_t from) const;

    std::unique_ptr<HintSearch> search_;
    std::vector<std::string> pool_;
    std::vector<std::int32_t> poolIds_;
};

}  // namespace rungle
