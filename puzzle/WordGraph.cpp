/*
 * Gives each distinct lower-case word an id, then finds neighbours by hashing every word once per
 * position with that letter blanked, so words are not compared pair by pair. The constructor's
 * order matters: the letter slots come first, BuildGroups fills in their groups, and FindParts
 * runs last because it walks the finished groups.
 */
#include "puzzle/WordGraph.h"

#include <algorithm>

namespace rungle {
namespace {

bool IsLowerCase(const std::string& word) {
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

/// Names the group of `word` at `position`: the word with that letter blanked, and the position.
std::string GroupKey(const std::string& word, size_t position) {
    // cold and gold both become "\0old" at position 0, and so meet in one group.
    std::string key = word;
    key[position] = '\0';
    return key + '#' + std::to_string(position);
}

}  // namespace

WordGraph::WordGraph(const std::vector<std::string>& words) {
    words_.reserve(words.size());
    slotBegin_.reserve(words.size() + 1);
    for (const std::string& word : words) {
        if (!IsLowerCase(word) || ids_.count(word)) continue;
        ids_.emplace(word, int32_t(words_.size()));
        words_.push_back(word);
        // Pushed before the letters go in, so it is the word's first slot: cold and cord give 0
        // and 4, and the closing entry is 8.
        slotBegin_.push_back(uint32_t(letters_.size()));
        letters_.insert(letters_.end(), word.begin(), word.end());
    }
    slotBegin_.push_back(uint32_t(letters_.size()));
    BuildGroups();
    FindParts();
}

void WordGraph::BuildGroups() {
    std::unordered_map<std::string, int32_t> groupOfKey;
    std::vector<std::vector<std::pair<char, int32_t>>> groups;
    slotGroup_.assign(letters_.size(), kNone);
    for (int32_t id = 0; id < Size(); ++id) {
        const std::string& word = Word(id);
        for (size_t p = 0; p < word.size(); ++p) {
            auto [it, added] = groupOfKey.try_emplace(GroupKey(word, p), int32_t(groups.size()));
            if (added) groups.emplace_back();
            // A word with another character here, such as an apostrophe, still gets the group in
            // its slot but is no member: it can look at the others, and they do not list it.
            if (IsLetter(word[p])) groups[size_t(it->second)].emplace_back(word[p], id);
            slotGroup_[slotBegin_[size_t(id)] + p] = it->second;
        }
    }
    // A group holding no word but the one looking at it offers that word nothing; such slots
    // point nowhere, and groups no slot points to are left out, which keeps the search's
    // memory small (most groups hold a single word).
    std::vector<int32_t> kept(groups.size(), kNone);
    for (int32_t id = 0; id < Size(); ++id)
        for (int p = 0; p < Length(id); ++p) {
            int32_t& group = slotGroup_[slotBegin_[size_t(id)] + size_t(p)];
            const auto& members = groups[size_t(group)];
            // A single member is enough to keep the group when it is another word, as happens for
            // a word with no letter here.
            if (members.empty() || (members.size() == 1 && members[0].second == id)) {
                group = kNone;
                continue;
            }
            if (kept[size_t(group)] == kNone) {
                // The new number is taken before AddGroup pushes the group's begin, so the two
                // match; a later slot of the same group finds it in kept.
                kept[size_t(group)] = int32_t(groupBegin_.size());
                AddGroup(groups[size_t(group)]);
            }
            group = kept[size_t(group)];
        }
    groupBegin_.push_back(uint32_t(memberIds_.size()));
}

void WordGraph::AddGroup(std::vector<std::pair<char, int32_t>>& members) {
    std::sort(members.begin(), members.end());  // letters are distinct within a group
    groupBegin_.push_back(uint32_t(memberIds_.size()));
    for (auto [letter, id] : members) {
        memberIds_.push_back(id);
        memberLetters_.push_back(letter);
    }
}

void WordGraph::FindParts() {
    part_.assign(size_t(Size()), kNone);
    std::vector<int32_t> stack;
    for (int32_t root = 0; root < Size(); ++root) {
        if (part_[size_t(root)] != kNone) continue;
        // Words are marked when pushed, so each goes on the stack at most once, and a part carries
        // the id of the root that started it.
        part_[size_t(root)] = root;
        stack.push_back(root);
        while (!stack.empty()) {
            const int32_t id = stack.back();
            stack.pop_back();
            for (int p = 0; p < Length(id); ++p) {
                if (GroupOf(id, p) == kNone) continue;
                for (int32_t v : Members(GroupOf(id, p)))
                    if (part_[size_t(v)] == kNone) part_[size_t(v)] = root, stack.push_back(v);
            }
        }
    }
}

int32_t WordGraph::Id(std::string_view word) const {
    auto it = ids_.find(word);
    return it == ids_.end() ? kNone : it->second;
}

bool WordGraph::HasNeighbours(int32_t id) const {
    // BuildGroups left kNone wherever no other word fits, so one other value is enough.
    for (int p = 0; p < Length(id); ++p)
        if (GroupOf(id, p) != kNone) return true;
    return false;
}

}  // namespace rungle
