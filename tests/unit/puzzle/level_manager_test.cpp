// The level catalogue: progress queries over the stored level states, setting up a level, and
// every shipped level record loading through the asset loader.
#include <map>
#include <nlohmann/json.hpp>

#include "data/PrefInfo.h"
#include "puzzle/LevelManager.h"
#include "tests/unit/data/DataFixture.h"
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {
namespace {

constexpr GameMode R = GameMode::Rungle;

class LevelManagerTest : public DataTest {
protected:
    // Adds the component and runs one frame, in which its start-up touches the stored level
    // states. Whatever a test wants found there must be stored before this call.
    LevelManager& StartCatalogue() {
        auto& levels = Top("LevelManager").AddComponent<LevelManager>();
        Frames(1);
        return levels;
    }
};

// With nothing stored, starting writes state 1 (open) for level 1, so it is both the highest
// playable level and the first unfinished one.
TEST_F(LevelManagerTest, AFreshInstallOpensLevelOneOnly) {
    auto& levels = StartCatalogue();
    EXPECT_EQ(LevelManager::Instance, &levels);
    EXPECT_EQ(levels.GetMaxLevelCanPlay(R), 1);
    EXPECT_EQ(levels.GetWonLevelCount(R), 0);
    EXPECT_EQ(levels.GetLevelNotFinished(R), 1);
    EXPECT_EQ(Prefs::GetInt("LOCK_1_Rungle"), 1);
    EXPECT_FALSE(PrefInfo::IsLevelOpenned(2, R));
}

// The win is stored first: opening level 1 at start-up must not lower its state from 2 back to 1.
TEST_F(LevelManagerTest, StartLeavesAWonFirstLevelWon) {
    PrefInfo::PassLevel(1, R);
    StartCatalogue();
    EXPECT_EQ(Prefs::GetInt("LOCK_1_Rungle"), 2);
}

struct ProgressCase {
    const char* what;
    std::map<int, int> states;  ///< level → 1 open / 2 won, set in ranges below
    // notFinished is the lowest level that is not won, or -1 when the query finds none.
    int wonCount, maxCanPlay, notFinished;
};

// emplace keeps a key that is already there, so entries in more win over the range. Won(1, 10,
// {{5, 1}, {11, 1}}) leaves level 5 open, the other nine of 1 to 10 won, and adds level 11 as
// open.
std::map<int, int> Won(int from, int to, std::map<int, int> more = {}) {
    for (int level = from; level <= to; ++level) more.emplace(level, 2);
    return more;
}

TEST_F(LevelManagerTest, ProgressQueriesReadTheStoredStates) {
    const std::vector<ProgressCase> cases = {
        {"a gap: the first unfinished level counts from 1", Won(1, 10, {{5, 1}, {11, 1}}), 9, 11, 5},
        {"the highest open level even with locked levels below", {{1, 2}, {200, 1}}, 1, 200, 2},
        {"1 to 274 won, 275 open: the last level is never examined", Won(1, 274, {{275, 1}}), 274, 275, -1},
        {"all 275 won", Won(1, 275), 275, 275, -1},
        {"only the last level won", {{1, 1}, {275, 2}}, 1, 275, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run and empty preferences for each row; states left by the previous one would
        // change the counts.
        Restart();
        Prefs::DeleteAll();
        for (auto [level, state] : c.states) Prefs::SetInt(PrefInfo::LockKey(level, R), state);
        auto& levels = StartCatalogue();
        EXPECT_EQ(levels.GetWonLevelCount(R), c.wonCount);
        EXPECT_EQ(levels.GetMaxLevelCanPlay(R), c.maxCanPlay);
        EXPECT_EQ(levels.GetLevelNotFinished(R), c.notFinished);
    }
}

TEST_F(LevelManagerTest, RandomOnceMoreLevelsAreUnlockedThanExist) {
    auto& levels = StartCatalogue();
    // One catalogue serves all three steps. 275 unlocked equals the number of levels and stays
    // false; 276 is the first value above it.
    for (auto [unlocked, random] : std::vector<std::pair<int, bool>>{{1, false}, {275, false}, {276, true}}) {
        PrefInfo::SetTotalUnlockedLevel(unlocked, R);
        levels.CheckRandom(R);
        EXPECT_EQ(levels.isRandom, random) << unlocked;
    }
    EXPECT_EQ(levels.GetTotalLevel(1), 70);
    EXPECT_EQ(levels.GetTotalLevel(5), 0);  // no such mode: logged, not read out of bounds
}

/// The catalogue handing its records to a real puzzle.
class LevelSetUpTest : public GameplayTest {};

TEST_F(LevelSetUpTest, SetUpLoadsTheRecordHandsItOnAndShowsTheLevel) {
    auto& levels = Top("LevelManager").AddComponent<LevelManager>();
    levels.puzzle = puzzle;
    Frames(1);
    LabelRecorder first, second;
    // The null in the middle checks that an unset label is skipped and the one after it still gets
    // the text.
    levels.levelText = {&first, nullptr, &second};

    Log::StartCapture();
    // SetUp returns while the load is still pending; the task is kept so that its completion and
    // fault can be read after the frame.
    Task<> setUp = levels.SetUp(12, 0);
    EXPECT_FALSE(puzzle->currentLevelData()) << "the record is loaded a frame later";
    Frames(1);
    auto lines = Log::StopCapture();
    const Rungle_LevelData* received = puzzle->currentLevelData();

    EXPECT_TRUE(setUp.IsCompleted());
    EXPECT_FALSE(setUp.IsFaulted());
    EXPECT_TRUE(Logged(lines, "LEVEL MANAGER: 12 mode 0"));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->name, "Level 12");
    // The expected values are read straight from the source tree, bypassing the asset loader whose
    // result they are compared with.
    auto file = nlohmann::json::parse(*Files::ReadAll(std::string(RUNGLE_SOURCE_DIR) + "/assets/Rungle/Level 12.json"));
    EXPECT_EQ(received->best, file["best"].get<int>());
    EXPECT_EQ(received->listWord, file["listWord"].get<std::vector<std::string>>());
    EXPECT_EQ(levels.currentLevel, 12);
    EXPECT_EQ(levels.currentMode, 0);
    EXPECT_EQ(first.text, "Level 12");
    EXPECT_EQ(second.text, "Level 12");
}

// Awaits SetUp inside a coroutine, because a fault is rethrown at co_await and can be caught
// there. The coroutine holds levels and failure by reference, so both must outlive the returned
// task.
Task<> AwaitSetUp(LevelManager& levels, int level, std::string& failure) {
    try {
        co_await levels.SetUp(level, 0);
    } catch (const std::exception& ex) {
        failure = ex.what();
    }
}

TEST_F(LevelManagerTest, AMissingOrMalformedRecordFailsTheAwaitingCaller) {
    // This record exists but has a single word, while level 276 below has no file, so both kinds
    // of failure are covered.
    WriteAsset("Rungle/Level 900.json", R"({"best": 3, "listWord": ["cold"]})");
    auto& levels = StartCatalogue();
    for (auto [level, expected] : std::vector<std::pair<int, std::string>>{
             {276, "no level record 'Rungle/Level 276'"},
             {900, "record 'Rungle/Level 900' is malformed: \"listWord\" is missing or has fewer than two words"}}) {
        std::string failure;
        Task<> caller = AwaitSetUp(levels, level, failure);
        Frames(1);
        EXPECT_TRUE(caller.IsCompleted());
        EXPECT_NE(failure.find(expected), std::string::npos) << failure;
        EXPECT_EQ(levels.currentLevel, 0) << "a failed set-up changes nothing";
    }
}

// Each text is valid JSON, so the refusal comes from FromJson, which returns null and puts the
// reason in why; the rows give a part of that message. 4294967296 is 2 to the 32nd and would
// become 0 if cut to 32 bits, hence a row of its own.
TEST(LevelRecordTest, MalformedRecordsAreRefusedWithTheFault) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([3, ["cold", "warm"]])", "not a JSON object"},
        {R"({"listWord": ["cold", "warm"]})", "\"best\" is missing"},
        {R"({"best": "3", "listWord": ["cold", "warm"]})", "\"best\" is missing or not a whole number"},
        {R"({"best": 2.5, "listWord": ["cold", "warm"]})", "not a whole number"},
        {R"({"best": 0, "listWord": ["cold", "warm"]})", "\"best\" is 0"},
        {R"({"best": 4294967296, "listWord": ["cold", "warm"]})", "not a move count"},
        {R"({"best": 3})", "\"listWord\" is missing"},
        {R"({"best": 3, "listWord": "cold"})", "\"listWord\" is missing"},
        {R"({"best": 3, "listWord": ["cold", 7]})", "holds 7"},
        {R"({"best": 3, "listWord": ["cold", "Warm"]})", "holds \"Warm\""},
        {R"({"best": 3, "listWord": ["cold", "warmer"]})", "holds \"warmer\""},
    };
    for (auto [text, fault] : cases) {
        std::string why;
        EXPECT_FALSE(Rungle_LevelData::FromJson(nlohmann::json::parse(text), "Level 1", why)) << text;
        EXPECT_NE(why.find(fault), std::string::npos) << text << " gave: " << why;
    }
}

TEST_F(LevelManagerTest, EveryShippedLevelRecordLoads) {
    LevelManager levels;
    for (int level = 1; level <= levels.GetTotalLevel(0); ++level) {
        std::unique_ptr<Rungle_LevelData> record;
        // record is declared outside because the macro runs its statement in a nested block.
        // Stopping at the first failure keeps the next line from dereferencing null.
        ASSERT_NO_THROW(record = Rungle_LevelData::Load(Rungle_LevelData::AssetName(R, level))) << level;
        EXPECT_EQ(record->name, "Level " + std::to_string(level));
    }
}

}  // namespace
}  // namespace rungle::test
