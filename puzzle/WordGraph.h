#pragma once
// WordGraph: the word list as a graph for the hint search. Every word gets an integer id. Words
// one letter apart are neighbours; they come in groups: all the words that agree everywhere but
// at one position (cold, bold, gold, ... at position 0) are each other's neighbours there. A
// group is listed once, in alphabetical order of the free letter, which is the order a search
// tries them, and each word knows its group at each position. Knows nothing of end words, points
// or which words are common.
//
// Only words that a search can ever form enter the graph: words equal to their own lower case
// (a search forms lower-case words only), and a group holds the words with a letter a..z at its
// free position (a search puts only those there).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rungle {

class WordGraph {
public:
    static constexpr int32_t kNone = -1;

    /// Builds the graph; duplicates are kept once, in first-seen order. A few milliseconds for
    /// the game's 3,165 words.
    explicit WordGraph(const std::vector<std::string>& words);

    /// The id of a word, or kNone when it is not in the graph. Exact: no case folding.
    int32_t Id(std::string_view word) const;
    const std::string& Word(int32_t id) const { return words_[size_t(id)]; }
    int32_t Size() const { return int32_t(words_.size()); }
    int32_t GroupCount() const { return int32_t(groupBegin_.size()) - 1; }

    /// Letters in the word `id`.
    int Length(int32_t id) const { return int(slotBegin_[size_t(id) + 1] - slotBegin_[size_t(id)]); }
    /// The letters of the word `id`, kept together with every other word's for the search.
    const char* Letters(int32_t id) const { return letters_.data() + slotBegin_[size_t(id)]; }

    /// The group of words that agree with `id` everywhere but at `position` (0 to Length - 1),
    /// or kNone when no other word does: `id` has no neighbour there.
    int32_t GroupOf(int32_t id, int position) const { return slotGroup_[slotBegin_[size_t(id)] + size_t(position)]; }
    /// The groups of the word `id` at each of its positions, kNone where it has no neighbour.
    const int32_t* Groups(int32_t id) const { return slotGroup_.data() + slotBegin_[size_t(id)]; }
    /// The words of a group in alphabetical order of the free letter; `id` itself is one of
    /// them when it has a letter a..z there.
    std::span<const int32_t> Members(int32_t group) const {
        return {memberIds_.data() + groupBegin_[size_t(group)], memberIds_.data() + groupBegin_[size_t(group) + 1]};
    }
    /// The free letter of each member, in the same order.
    std::span<const char> MemberLetters(int32_t group) const {
        return {memberLetters_.data() + groupBegin_[size_t(group)],
                memberLetters_.data() + groupBegin_[size_t(group) + 1]};
    }
    /// True when at least one word is one letter apart from `id`.
    bool HasNeighbours(int32_t id) const;
    /// The connected part of the graph `id` lies in: two words are linked by a chain of
    /// one-letter steps exactly when their parts are equal.
    int32_t Part(int32_t id) const { return part_[size_t(id)]; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void BuildGroups();
    void AddGroup(std::vector<std::pair<char, int32_t>>& members);
    void FindParts();

    std::vector<std::string> words_;
    std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> ids_;
    /// Word id -> its first slot; a word has one slot per letter, and one extra entry at the end
    /// bounds the last word. A slot holds the word's letter there and its group there.
    std::vector<uint32_t> slotBegin_;
    std::vector<char> letters_;
    std::vector<int32_t> slotGroup_;
    /// Group -> its first member; one extra entry at the end.
    std::vector<uint32_t> groupBegin_;
    std::vector<int32_t> memberIds_;
    std::vector<char> memberLetters_;
    /// Word id -> the id of the first word of its connected part.
    std::vector<int32_t> part_;
};

}  // namespace rungle
