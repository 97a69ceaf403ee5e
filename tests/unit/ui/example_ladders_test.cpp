// The ladders the game shows as examples (the home screen's and the how-to-play popup's) obey the
// rule they teach: every rung a word of the list, one letter changed per step.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "app/MainScreens.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/LadderDemo.h"

namespace rungle::test {
namespace {

// Collects the rungs of both example ladders and puts them through one check against the accepted
// word list. The home screen's rungs are read letter by letter from the tiles it builds, the
// how-to-play ones straight from the demo's default words. The list is held in lower case, so
// rungs are lowered before the lookup.
std::set<std::string> Words() {
    std::ifstream in(std::string(RUNGLE_SOURCE_DIR) + "/assets/words/accepted.txt");
    std::set<std::string> words;
    for (std::string w; std::getline(in, w);) words.insert(w);
    return words;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void ExpectAValidLadder(const std::vector<std::string>& rungs) {
    // Read once and shared by both tests. A file that cannot be opened gives an empty set, which
    // the next line reports.
    static const std::set<std::string> words = Words();
    ASSERT_FALSE(words.empty());
    ASSERT_GE(rungs.size(), 2u);
    for (size_t i = 0; i < rungs.size(); ++i) {
        EXPECT_TRUE(words.count(Lower(rungs[i]))) << rungs[i] << " is not in the word list";
        if (i == 0) continue;
        int changed = 0;
        // Adds one per differing position, so COLD to CORD gives 1. Each rung needs at least four
        // letters.
        for (size_t k = 0; k < 4; ++k) changed += rungs[i][k] != rungs[i - 1][k];
        EXPECT_EQ(changed, 1) << rungs[i - 1] << " -> " << rungs[i];
    }
}

class ExampleLadderTest : public EngineTest {};

TEST_F(ExampleLadderTest, TheHomeScreensLadderChangesOneLetterPerRung) {
    GameObject& panels = Top("PanelManager");
    BuildHomeUI(panels);
    std::vector<std::string> rungs;
    for (int row = 0;; ++row) {
        GameObject* rung = panels.Find("HomeUI/Ladder/Rung" + std::to_string(row));
        // Rungs are numbered without gaps, so the first missing one ends the ladder. If none is
        // found, the size check fails.
        if (!rung) break;
        std::string word;
        for (int i = 0; i < 4; ++i) word += rung->Find("Tile" + std::to_string(i) + "/Letter")->GetComponent<Text>()->text();
        rungs.push_back(word);
    }
    ExpectAValidLadder(rungs);
}

TEST_F(ExampleLadderTest, TheHowToPlayLadderChangesOneLetterPerRung) {
    ExpectAValidLadder(LadderDemo{}.words);
}

}  // namespace
}  // namespace rungle::test
