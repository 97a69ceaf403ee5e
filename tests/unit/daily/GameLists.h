#pragma once
// The game's own word lists and its numbered levels' end words, read from the source tree, for
// the daily ladder's and the hint search's tests and the daily bench.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rungle::test {

/// The words of assets/words/NAME, one a line.
inline std::vector<std::string> ReadWords(const std::string& name) {
    std::ifstream in(std::string(RUNGLE_SOURCE_DIR) + "/assets/words/" + name);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) words.push_back(line);
    return words;
}

/// The start and end word of every level record in assets/Rungle, level 1 first.
inline std::vector<std::string> LevelEnds() {
    std::vector<std::string> ends;
    for (int level = 1;; ++level) {
        std::ifstream in(std::string(RUNGLE_SOURCE_DIR) + "/assets/Rungle/Level " + std::to_string(level) + ".json");
        if (!in) break;
        const auto list = nlohmann::json::parse(in).at("listWord").get<std::vector<std::string>>();
        ends.push_back(list.front());
        ends.push_back(list.back());
    }
    return ends;
}

}  // namespace rungle::test
