// The coin burst on a running engine: when its action runs, HideAll, and the pool growing.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/CoinAddEffectUI.h"
#include "presentation/LabelCoin.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// Builds a canvas with a hidden coin template and runs coin bursts on it frame by frame. The
// constructor spends one frame so that the pool is full before a test begins, and Burst starts a
// flight whose action reports into the caller's variables. Pool size and coins in flight together
// show whether coins were reused or newly made.
class CoinEffectTest : public DataTest {
protected:
    CoinEffectTest() {
        GameObject& canvas = Top("Canvas");
        canvas.AddComponent<RectTransform>().Stretch();
        GameObject& templ = canvas.AddChild("Coin");
        templ.AddComponent<RectTransform>().sizeDelta = {60, 60};
        templ.AddComponent<Image>().SetPicture("coin");
        templ.SetActive(false);
        GameObject& o = canvas.AddChild("CoinAddEffectUI");
        o.AddComponent<RectTransform>();
        effect = &o.AddComponent<CoinAddEffectUI>();
        effect->coinImage = &templ;
        effect->distanceSquareSpawn = 150;
        Frames(1);  // Start fills the pool
    }
    // The action keeps raw pointers, so runs and atSec must outlive the burst. The start time is
    // copied at the call, which makes atSec the game time from Show to the action.
    void Burst(int* runs, double* atSec = nullptr) {
        double start = Time::time();
        effect->Show({540, 400}, {900, 1800}, [runs, atSec, start] {
            ++*runs;
            if (atSec) *atSec = Time::time() - start;
        });
    }
    CoinAddEffectUI* effect = nullptr;
};

TEST_F(CoinEffectTest, ABurstRunsItsActionOnceWhenTheFirstCoinLands) {
    ASSERT_EQ(effect->listImageCoin.size(), 60u);
    int runs = 0;
    double atSec = -1;
    Burst(&runs, &atSec);
    EXPECT_EQ(effect->CoinsInFlight(), 20);
    Frames(75);  // 1.25 s
    EXPECT_EQ(runs, 1);
    EXPECT_GE(atSec, 0.95);
    EXPECT_LE(atSec, 1.3);
    EXPECT_EQ(effect->CoinsInFlight(), 0) << "every coin hidden 1.2 s after the start";
    Frames(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoinEffectTest, HideAllRunsThePendingActionAtOnceAndNeverTwice) {
    int runs = 0;
    Burst(&runs);
    // Half a second is before the earliest landing allowed above, 0.95 s, so the action is still
    // pending when HideAll comes.
    Frames(30);
    effect->HideAll();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(effect->CoinsInFlight(), 0);
    Frames(90);  // the abandoned flights land
    EXPECT_EQ(runs, 1);
    effect->HideAll();
    EXPECT_EQ(runs, 1);
}

TEST_F(CoinEffectTest, AFourthOverlappingBurstGrowsThePoolByTwenty) {
    int runs[4] = {};
    // Three bursts of 20 use up the 60 pooled coins, and the fourth finds none free, giving 80.
    for (int& r : runs) Burst(&r);
    EXPECT_EQ(effect->listImageCoin.size(), 80u);
    EXPECT_EQ(effect->CoinsInFlight(), 80);
    Frames(90);
    for (int r : runs) EXPECT_EQ(r, 1);
    Burst(&runs[0]);  // the pool is free again: nothing new is made
    EXPECT_EQ(effect->listImageCoin.size(), 80u);
}

TEST_F(CoinEffectTest, TheSpaceKeyThrowsFiveCoinsFromTheFrontOfThePoolSkippingBusyOnes) {
    GameObject& counterObject = Top("LabelCoin");
    auto& icon = counterObject.AddComponent<RectTransform>();
    counterObject.AddComponent<LabelCoin>().coinIconTrans = &icon;
    // Only the first five places are looked at: 1 and 3 are busy, so 0, 2 and 4 fly and five coins
    // are active in all.
    effect->listImageCoin[1]->SetActive(true);  // two coins still in flight
    effect->listImageCoin[3]->SetActive(true);
    engine->input().QueueKey(Key::Space, true);
    Frames(1);
    EXPECT_EQ(effect->CoinsInFlight(), 2 + 3) << "busy coins are skipped, not replaced";
    EXPECT_EQ(effect->listImageCoin.size(), 60u);
    engine->input().QueueKey(Key::Space, false);
    // The three thrown coins land and hide within these 1.17 s. The two switched on by hand have
    // no flight to end, so they stay.
    Frames(70);
    EXPECT_EQ(effect->CoinsInFlight(), 2);
}

}  // namespace
}  // namespace rungle::test
