// The advertising rules: interstitial permission by level tier, plays and time; the spacing after
// a rewarded advertisement; the banner's retry delays; the rewarded request's wait and callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/PrefInfo.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "presentation/AudioType.h"
#include "presentation/SoundManager.h"
#include "services/MediationAdapter.h"
#include "tests/unit/services/ServicesFixture.h"

namespace rungle::test {
namespace {

using AdsRulesTest = ServicesTest;

// Drives the advertising rules through preferences and a movable clock, then the booted
// advertising flow through frames and driver commands. The rule tests store the unlocked level,
// settings and last-show time first, because LoadRule reads its settings from preferences, and
// then ask isAllowShowInter for the verdict. The flow tests configure the services before Boot and
// run frames until the adapter is initialised. They judge the outcome by callbacks, log lines,
// time scale and sound switches. The play count is static in MasterAdsController, so the tests
// that depend on it set it themselves.
TEST_F(AdsRulesTest, InterstitialPermission) {
    struct Case {
        const char* what;
        int level, count;
        double elapsedSec;
        bool onlyTime, reward;
        const char *levels, *plays;
        bool allowed;
    } cases[] = {
        {"below the first level", 1, 5, 1e6, false, false, nullptr, nullptr, false},
        {"tier 1, one play", 20, 1, 0, false, false, nullptr, nullptr, true},
        {"only time: 89 s", 20, 1, 89, true, false, nullptr, nullptr, false},
        {"only time: 90 s", 20, 1, 90, true, false, nullptr, nullptr, true},
        {"no play yet, 89 s", 20, 0, 89, false, false, nullptr, nullptr, false},
        {"tier 3 needs no element 4", 70, 4, 0, false, false, "2,15,35,60", "1,1,1,5", false},
        {"tier 3 plays reached", 70, 5, 0, false, false, "2,15,35,60", "1,1,1,5", true},
        {"short levels list, level 15", 15, 9, 1e6, false, false, "2,15", nullptr, false},
        {"short levels list, level 14", 14, 1, 0, false, false, "2,15", nullptr, true},
        {"after a reward: 104 s", 20, 0, 104, false, true, nullptr, nullptr, false},
        {"after a reward: 105 s", 20, 0, 105, false, true, nullptr, nullptr, true},
        {"malformed plays list", 20, 9, 1e6, false, false, nullptr, "1,x,1,1,1", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiping the store keeps one case's level list or play list from leaking into the next; a
        // null list leaves its key absent, so that case runs on the defaults.
        Prefs::DeleteAll();
        if (c.levels) Prefs::SetString("AdSetting_level", c.levels);
        if (c.plays) Prefs::SetString("AdSetting_play", c.plays);
        PrefInfo::SetTotalUnlockedLevel(c.level, GameMode::Rungle);
        // Elapsed time is expressed by back-dating the stored moment: with elapsedSec 89 the last
        // show lies 89 s before nowSec, one second short of the 90 s limit.
        Prefs::SetString(MasterAdsController::TIME_TO_SHOW_ADS, WallClock::Format(nowSec - c.elapsedSec));
        MasterAdsController rules;
        try {
            rules.LoadRule();
        } catch (const std::invalid_argument&) {
            // A throw is accepted only where the table expects a refusal. The test then still
            // queries the partly loaded rules, so a failed load must also end in a refusal and not
            // in a permission.
            EXPECT_FALSE(c.allowed);
        }
        MasterAdsController::countGame = c.count;
        rules.isReward = c.reward;
        EXPECT_EQ(rules.isAllowShowInter(false, c.onlyTime), c.allowed);
    }
}

TEST_F(AdsRulesTest, ARewardHoldsTheTimeRuleBackToTPlus120) {
    PrefInfo::SetTotalUnlockedLevel(20, GameMode::Rungle);
    MasterAdsController rules;
    rules.LoadRule();
    MasterAdsController::countGame = 0;
    const double t = nowSec;
    // SetRewardUser gives a later limit than the isReward flag alone: the table's reward case
    // opens at 105 s after the stored time, while here 119 s after the call is still refused and
    // 120 s is allowed.
    rules.SetRewardUser();
    nowSec = t + 119;
    EXPECT_FALSE(rules.isAllowShowInter(false, false));
    nowSec = t + 120;
    EXPECT_TRUE(rules.isAllowShowInter(false, false));
    MasterAdsController::countGame = 1;
    // The clock goes back to one second after the reward, where the time rule refuses, so the
    // permission can come only from the single counted play.
    nowSec = t + 1;
    EXPECT_TRUE(rules.isAllowShowInter(false, false)) << "the count rule still allows one";
}

TEST_F(AdsRulesTest, ARemoteRewardSpacingAtTheIntegerLimitHoldsInterstitialsBack) {
    // 90 s of the tier plus 2^31 - 1 s of reward spacing is past what a 32-bit sum holds.
    PrefInfo::SetTotalUnlockedLevel(20, GameMode::Rungle);
    // The wait becomes 90 + 2147483647 = 2147483737 s, far above the 1000000 s elapsed, so the
    // answer is no. Wrapped to 32 bits the sum would be -2147483559, and the elapsed time would
    // pass it at once.
    Prefs::SetInt("AdSetting_time_reward", std::numeric_limits<std::int32_t>::max());
    Prefs::SetString(MasterAdsController::TIME_TO_SHOW_ADS, WallClock::Format(nowSec - 1e6));
    MasterAdsController rules;
    rules.LoadRule();
    // No counted play, together with onlyTime below, leaves the time rule alone to decide.
    MasterAdsController::countGame = 0;
    rules.isReward = true;
    EXPECT_FALSE(rules.isAllowShowInter(false, true));
}

class AdsFlowTest : public ServicesTest {
protected:
    // A fillRate of 0 means no request is filled and 1 means requests are filled. Configuration
    // has to precede Boot. The last second of running exceeds the 0.2 s load delay, so a filled
    // advertisement is ready when the helper returns.
    void BootWithAds(double fillRate, double countdownSec = 3) {
        MediationService::Settings s;
        s.appKey = "local-test-key";
        s.loadDelaySec = 0.2;
        s.fillRate = fillRate;
        s.countdownSec = countdownSec;
        MediationService::Configure(s);
        RemoteConfigService::Configure({});
        Boot();
        ASSERT_TRUE(FramesUntil([] { return MediationAdapter::Instance && MediationAdapter::Instance->isInitialised; }));
        Seconds(1);
    }
    MasterControl& front() { return *MasterControl::Instance; }
    std::vector<bool> results;
};

TEST_F(AdsFlowTest, BannerRetriesAfter4_6_8_10_10Seconds) {
    BootWithAds(0);  // nothing ever fills
    Log::StartCapture();
    std::vector<double> attempts;
    size_t seen = 0;
    // At 60 frames a second this is 40 s, enough for the four expected gaps of 6 + 8 + 10 + 10 =
    // 34 s plus the wait for the first attempt.
    for (int i = 0; i < 60 * 40; ++i) {
        Frames(1);
        // The whole captured log is recounted after every frame; a count above the previous one
        // dates a new attempt to within one frame.
        size_t n = 0;
        for (auto& l : Log::Captured()) n += l.text == "Check show banner";
        if (n > seen) attempts.push_back(Time::time()), seen = n;
    }
    Log::StopCapture();
    // Five attempts are needed for four gaps, and the loop below reads up to attempts[4], so a
    // shorter list must stop the test here.
    ASSERT_GE(attempts.size(), 5u);
    const double want[] = {6, 8, 10, 10};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(attempts[i + 1] - attempts[i], want[i], 0.05) << "gap " << i;
}

TEST_F(AdsFlowTest, NoRewardedAdvertisementWithinHalfASecond) {
    MediationService::Configure({});  // no app key: the service never reports an advertisement
    RemoteConfigService::Configure({});
    Boot();
    Seconds(8);
    Log::StartCapture();
    front().ShowRewardedAd([this](bool ok) { results.push_back(ok); });
    // This callback stores the negated result, which makes the two distinguishable: the first one
    // called with false would push false, the second pushes true.
    front().ShowRewardedAd([this](bool ok) { results.push_back(!ok); });  // replaces the first
    // At 60 frames a second, 20 frames are about 0.33 s and 40 are about 0.67 s, so the two checks
    // lie on either side of the 0.5 s wait.
    Frames(20);
    EXPECT_TRUE(results.empty()) << "still inside the 0.5 s wait";
    Frames(20);
    EXPECT_EQ(results, std::vector<bool>{true}) << "only the second callback, with false";
    int notes = 0;
    for (const auto& line : Log::StopCapture()) notes += line.text == "MESSAGE: Ads not available\nTry again later";
    EXPECT_EQ(notes, 1) << "the note, logged while no message popup exists";
}

TEST_F(AdsFlowTest, TheTestSwitchRewardsAtOnce) {
    BootWithAds(0);
    front().turnOffAdsForTest = true;
    // No frame runs between the request and the check, so the callback has to be called inside
    // ShowRewardedAd, even though nothing can be filled.
    front().ShowRewardedAd([this](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsFlowTest, ARewardedAdvertisementCoversTheGameAndPaysOnlyWhenWatched) {
    SoundManager& sound = SoundManager::AddTo(Top("SoundManager"));
    BootWithAds(1);
    // The early close comes first, so the second pass also shows that an unpaid advertisement does
    // not block the next one or leave its callback behind.
    for (const char* action : {"close", "complete"}) {
        SCOPED_TRACE(action);
        results.clear();
        front().ShowRewardedAd([this](bool ok) { results.push_back(ok); });
        Frames(2);
        ASSERT_NE(engine->FindObject("AdOverlay"), nullptr);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_FALSE(sound.IsActivating(AudioType::Sound)) << "muted under the advertisement";
        EXPECT_FALSE(sound.IsActivating(AudioType::Music));
        // The command ends the advertisement from outside, because game time stands still while it
        // is up.
        ASSERT_TRUE(MediationService::DriverCommand(action));
        Frames(2);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_TRUE(sound.IsActivating(AudioType::Sound)) << "the player's switches come back";
        EXPECT_TRUE(sound.IsActivating(AudioType::Music));
        EXPECT_EQ(engine->FindObject("AdOverlay"), nullptr);
        // Closing early leaves the list empty: the callback is not called with false, it is not
        // called at all. Callers cannot rely on hearing about an unfinished advertisement.
        EXPECT_EQ(results, std::string(action) == "complete" ? std::vector<bool>{true} : std::vector<bool>{});
        Seconds(1.5f);  // the next one loads
    }
}

TEST_F(AdsFlowTest, AnInterstitialIsServedAtTheNextFixedStep) {
    BootWithAds(1);
    PrefInfo::SetTotalUnlockedLevel(20, GameMode::Rungle);
    MasterAdsController::countGame = 3;  // the embedded settings allow one every third level
    // The call returns true when the request is accepted; the overlay and the stopped time scale
    // are checked only after two more frames.
    EXPECT_TRUE(front().ShowInterstitialAd(false));
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 0);
    MediationService::DriverCommand("close");
    // The play count and the stored show counter are read after the close has been handled, not
    // straight after the request.
    Frames(3);
    EXPECT_EQ(MasterAdsController::countGame, 0);
    EXPECT_EQ(Prefs::GetInt(PrefInfo::INTERAD_COUNT), 1);
    EXPECT_FALSE(front().ShowInterstitialAd(false)) << "no play since";
}

}  // namespace
}  // namespace rungle::test
