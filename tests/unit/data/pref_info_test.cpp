// The preference facade, the wallet and the first-open record: exact keys and defaults, the
// refusals and notifications of the counters, and the seven-day gift cycle.
#include <functional>
#include <limits>

#include "data/CoinManage.h"
#include "data/FirstOpenController.h"
#include "data/PrefInfo.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// Drives the static preference calls and checks the result twice over: through the getters, and by
// exact key in the raw store. The state under test lives in that store, so a table-driven test
// clears or presets it before each row. Listener lambdas count notifications while the test holds
// their connections. Tests about component start-up or a new run add components to a top-level
// object, and use frames or Restart(), which replaces the engine but leaves the store open.
constexpr GameMode R = GameMode::Rungle;
using Value = Prefs::Value;

// The suite name goes into the data folder's name with the test name and process id, so each test
// gets a store of its own.
class PrefInfoTest : public DataTest {};

TEST_F(PrefInfoTest, DefaultsOnAFreshInstall) {
    EXPECT_EQ(PrefInfo::GetHint(), 3);
    EXPECT_EQ(PrefInfo::GetSkip(), 3);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(R), 1);
    EXPECT_EQ(PrefInfo::GetOpenCount(), 0);
    EXPECT_EQ(CoinManage::GetGem(), 0);
    // Separate from the total above: that reads 1 on an empty store, while level 1 has no LOCK_
    // entry yet and so reads as not opened.
    EXPECT_FALSE(PrefInfo::IsLevelOpenned(1, R));
    EXPECT_FALSE(PrefInfo::isDarkMode());
    // Stars first, then the unlocked flag: with nothing stored, level 1 is unlocked with 0 stars
    // and level 2 is locked.
    EXPECT_EQ(PrefInfo::GetLevelStats(1, R), "01");
    EXPECT_EQ(PrefInfo::GetLevelStats(2, R), "00");
    EXPECT_FALSE(PrefInfo::IsLevelHinted(12, 0));
    EXPECT_TRUE(PrefInfo::IsUnlocked(0, 0));
    EXPECT_FALSE(PrefInfo::IsUnlocked(0, 1));
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), 85);
    EXPECT_EQ(PrefInfo::GetPlayTime("7"), 0);
    EXPECT_EQ(PrefInfo::TimeLastDayLogin(), "");
    // Must stay last, as it covers only the reads made before it.
    EXPECT_TRUE(Prefs::All().empty()) << "reading writes nothing";
}

struct KeyCase {
    const char* what;
    std::function<void()> write;
    std::string key;
    // Compared as a Value, so whole numbers, the float 90.5f and text such as "21" share one
    // table.
    Value stored;
};

TEST_F(PrefInfoTest, EachOperationWritesItsExactKey) {
    // Counting calls start from an empty store, so one call leaves 1, and 30 units of play time
    // leave 30. OpenLevel and PassLevel share the LOCK_ key and differ in the value, 1 or 2.
    const std::vector<KeyCase> cases = {
        {"open", [] { PrefInfo::OpenLevel(12, R); }, "LOCK_12_Rungle", 1},
        {"pass", [] { PrefInfo::PassLevel(123, R); }, "LOCK_123_Rungle", 2},
        {"unlocked total", [] { PrefInfo::SetTotalUnlockedLevel(5, R); }, "TotalUnlockedLevel_Rungle", 5},
        {"hint count", [] { PrefInfo::SetHint(7); }, "Hint", 7},
        {"skip count", [] { PrefInfo::SetSkip(8); }, "Skip", 8},
        {"level hinted, mode by number", [] { PrefInfo::SetLevelHinted(12, 0); }, "Hint_12_0", 1},
        {"level stats: stars then unlocked", [] { PrefInfo::SetLevelStats(3, R, 2, true); }, "Stats_3_Rungle", std::string("21")},
        {"item lock: type then id", [] { PrefInfo::SetUnlocked(5, true, 2); }, "Lock_2_5", 1},
        {"open count", [] { PrefInfo::CountGameOpen(); }, "OPEN_COUNT", 1},
        {"rewarded ads", [] { EXPECT_EQ(PrefInfo::ViewAdReward(), 1); }, "REWARDAD_COUNT", 1},
        {"interstitials", [] { EXPECT_EQ(PrefInfo::ViewAdInter(), 1); }, "INTERAD_COUNT", 1},
        {"dark mode", [] { PrefInfo::SetDarkMode(true); }, "DARK_MODE", 1},
        {"game count", [] { PrefInfo::IncreaseGameCount(); }, "GAME_COUNT", 1},
        {"play time", [] { PrefInfo::IncreasePlayTime(30, "7"); }, "PlayTime7", 30},
        {"IQ is a float", [] { PrefInfo::SetIQ(90.5f); }, "IQ", 90.5f},
        {"views: identifier first", [] { EXPECT_EQ(PrefInfo::ViewAd("shop"), 1); }, "shopAD", 1},
        {"last login", [] { PrefInfo::SaveTimeLastLogin("2024-05-01"); }, "LastDayLogin", std::string("2024-05-01")},
        {"coins", [] { CoinManage::SetGem(40); }, "GEM", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the row's own write as the sole entry, which the size check and begin() below
        // rely on, and makes the counting calls start from nothing.
        Prefs::DeleteAll();
        c.write();
        // An assertion, because begin() must not be dereferenced on an empty store; a failure here
        // also ends the remaining rows.
        ASSERT_EQ(Prefs::All().size(), 1u);
        EXPECT_EQ(Prefs::All().begin()->first, c.key);
        EXPECT_EQ(Prefs::All().begin()->second, c.stored);
    }
}

TEST_F(PrefInfoTest, LevelStatesAndTheWonLevelThatStaysWon) {
    Prefs::SetInt("LOCK_4_Rungle", 1);
    EXPECT_TRUE(PrefInfo::IsLevelOpenned(4, R));
    EXPECT_FALSE(PrefInfo::IsLevelPassed(4, R));
    PrefInfo::PassLevel(4, R);
    // A stored 2 answers yes to both questions, a stored 1 only to the first.
    EXPECT_TRUE(PrefInfo::IsLevelOpenned(4, R));
    EXPECT_TRUE(PrefInfo::IsLevelPassed(4, R));
    PrefInfo::OpenLevel(4, R);  // a careless caller cannot take the win away
    EXPECT_EQ(Prefs::GetInt("LOCK_4_Rungle"), 2);
}

/// One of the three guarded counters: hints, skips, coins.
struct Counter {
    const char* name;
    std::function<int()> get;
    std::function<void(int)> set;  ///< writes without a check
    std::function<void(int)> add;
    // Returns the connection so that the caller decides how long to hold it.
    std::function<Connection(std::function<void()>)> listen;
};

TEST_F(PrefInfoTest, AddingRefusesToGoBelowZeroAndOtherwiseFiresOnce) {
    // The gem row presets its count through Prefs because CoinManage::SetGem refuses negative
    // amounts, and one step starts at -5.
    const std::vector<Counter> counters = {
        {"hint", PrefInfo::GetHint, PrefInfo::SetHint, PrefInfo::AddHint, [](auto fn) { return PrefInfo::onHintChanged.Add(fn); }},
        {"skip", PrefInfo::GetSkip, PrefInfo::SetSkip, PrefInfo::AddSkip, [](auto fn) { return PrefInfo::onSkipChanged.Add(fn); }},
        {"gem", CoinManage::GetGem, [](int c) { Prefs::SetInt("GEM", c); }, CoinManage::AddGem,
         [](auto fn) { return CoinManage::onCoinChange.Add(fn); }},
    };
    struct Step {
        int start, delta, after, fired;
    };
    // The sum decides, not the sign of the change: 100 - 125 = -25 is refused and leaves 100, 125
    // - 125 = 0 is accepted, and -5 + 2 = -3 is still below zero. Adding 0 to 5 changes nothing
    // yet notifies.
    const std::vector<Step> steps = {
        {0, -1, 0, 0},      {1, -1, 0, 1},     {100, -125, 100, 0}, {125, -125, 0, 1}, {5, 0, 5, 1},
        {-5, 2, -5, 0},  // stored unchecked earlier, so a small grant is still refused
        {std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max(), 0},  // no wrap-round
    };
    for (const auto& counter : counters) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(counter.name) + " " + std::to_string(s.start) + " + " + std::to_string(s.delta));
            // Preset before the listener is attached, so that only the add can be counted.
            counter.set(s.start);
            // Declared before the connection and so destroyed after it, since the lambda refers to
            // this variable.
            int fired = 0;
            Connection listener = counter.listen([&] { ++fired; });
            counter.add(s.delta);
            EXPECT_EQ(counter.get(), s.after);
            EXPECT_EQ(fired, s.fired);
        }
    }
}

TEST_F(PrefInfoTest, SettersStoreUncheckedOrRefuseWithoutNotifying) {
    int fired = 0;
    Connection hint = PrefInfo::onHintChanged.Add([&] { ++fired; });
    Connection coin = CoinManage::onCoinChange.Add([&] { ++fired; });
    PrefInfo::SetHint(-5);
    EXPECT_EQ(PrefInfo::GetHint(), -5);
    EXPECT_EQ(fired, 0);
    CoinManage::SetGem(30);
    CoinManage::SetGem(-1);
    CoinManage::InitCoin(-1);
    EXPECT_EQ(CoinManage::GetGem(), 30);
    // Both listeners share the counter: the one call comes from SetGem(30), while SetHint stores
    // -5 silently and the two negative coin amounts are refused silently.
    EXPECT_EQ(fired, 1);
}

TEST_F(PrefInfoTest, StartingObjectsAnnounceTheStoredCountsOnce) {
    std::vector<std::string> heard;
    Connection hint = PrefInfo::onHintChanged.Add([&] { heard.push_back("hint"); });
    Connection skip = PrefInfo::onSkipChanged.Add([&] { heard.push_back("skip"); });
    Connection coin = CoinManage::onCoinChange.Add([&] { heard.push_back("coin"); });
    // The listeners are attached before the components exist, so even an announcement made while
    // adding them would be heard.
    auto& player = Top("PlayerData");
    player.AddComponent<PrefInfo>();
    player.AddComponent<CoinManage>();
    // Several frames, so that an announcement repeated every frame would add entries and fail the
    // exact comparison.
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"hint", "skip", "coin"}));
}

TEST_F(PrefInfoTest, ARestartForgetsTheListenersOfTheOldRun) {
    int fired = 0;
    // Kept past the restart, as an object of the old run that was never told would keep them.
    Connection hint = PrefInfo::onHintChanged.Add([&] { ++fired; });
    Connection coin = CoinManage::onCoinChange.Add([&] { ++fired; });
    Restart();
    // Both adds are acceptable, 3 to 4 hints and 0 to 1 coins, so a listener still attached would
    // be called.
    PrefInfo::AddHint(1);
    CoinManage::AddGem(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(PrefInfoTest, TheSeventhDailyGiftWrapsTheCycle) {
    Log::StartCapture();
    for (int claim = 1; claim <= 6; ++claim) PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 6);
    EXPECT_FALSE(PrefInfo::Complete7Day());
    PrefInfo::SetCurrentDailyGiftIndex();
    // The default of -1 tells a stored 0 from a missing key. The index wraps from 6 to 0, while
    // the count of days claimed goes on to 7.
    EXPECT_EQ(Prefs::GetInt("CurrentDailyIndex", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Complete7Day"), 1);
    EXPECT_EQ(Prefs::GetInt("DayClaimed"), 7);
    for (int claim = 8; claim <= 14; ++claim) PrefInfo::SetCurrentDailyGiftIndex();
    auto lines = Log::StopCapture();
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_EQ(PrefInfo::GetDayClaim(), 14);
    // Fourteen claims finish two cycles, but the message may appear only once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.text == "Complete 7 day"; }), 1);
}

TEST_F(PrefInfoTest, TheFirstOpenRecordMarksOnlyTheFirstStart) {
    Prefs::SetInt("GEM", 50);  // left by nothing real; the first start empties the wallet anyway
    auto& first = Top("FirstOpen").AddComponent<FirstOpenController>();
    EXPECT_EQ(FirstOpenController::instance, &first);
    // No frame has run since the component was added, so these results cannot wait for a later
    // one.
    EXPECT_TRUE(first.IsOpenFirst());
    EXPECT_EQ(first.open, 123);
    EXPECT_TRUE(Prefs::HasKey("IsGameStartedForTheFirstTime"));
    EXPECT_EQ(Prefs::GetInt("Did player rate game", -1), 0);
    EXPECT_EQ(CoinManage::GetGem(), 0);
    EXPECT_EQ(FirstOpenController::PlayCount(), 1);
    FirstOpenController::PlayerRated();

    // Destroys the first object, so the reference to it must not be used from here on; the rating
    // and play count must come back from the store.
    Restart();
    // Refilled so that a second emptying of the wallet would show.
    CoinManage::SetGem(50);
    auto& second = Top("FirstOpen").AddComponent<FirstOpenController>();
    EXPECT_FALSE(second.IsOpenFirst());
    EXPECT_EQ(FirstOpenController::PlayCount(), 2);
    EXPECT_TRUE(FirstOpenController::DidPlayerRate());
    EXPECT_EQ(CoinManage::GetGem(), 50);
}

TEST_F(PrefInfoTest, AnInstallFromBeforeTheFirstOpenRecordKeepsItsCoins) {
    // Four counted opens mark an install already in use. The test above counts none before its
    // first start, and there the coins are cleared.
    for (int i = 0; i < 4; ++i) PrefInfo::CountGameOpen();
    CoinManage::SetGem(480);
    auto& record = Top("FirstOpen").AddComponent<FirstOpenController>();
    EXPECT_TRUE(record.IsOpenFirst()) << "the record itself is new";
    EXPECT_EQ(FirstOpenController::PlayCount(), 1);
    EXPECT_EQ(CoinManage::GetGem(), 480);
}

}  // namespace
}  // namespace rungle::test
