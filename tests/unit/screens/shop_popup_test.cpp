// The not-enough-coins popup's Shop answers once per showing, and the shop's warning about a
// short balance goes when the player turns to either page.
#include <gtest/gtest.h>

#include "data/CoinManage.h"
#include "platform/audio/AudioMixer.h"
#include "presentation/SoundManager.h"
#include "screens/NotEnoughCoinPanel.h"
#include "screens/ShopGemUI.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

class ShopPopupTest : public DataTest {
protected:
    ShopPopupTest() {
        SoundManager::AddTo(Top("Sound"));
        shop = &Top("ShopGemUI").AddComponent<ShopGemUI>();
        popup = &Top("NotEnoughCoinPanel").AddComponent<NotEnoughCoinPanel>();
        shop->Init();
        popup->Init();
        shop->gameObject().SetActive(false);
        popup->gameObject().SetActive(false);
        Frames(1);
        AudioMixer::Get().ClearPlayed();
    }
    static int Clicks() {
        int n = 0;
        for (auto& e : AudioMixer::Get().played()) n += e.clip == "sounds/click" ? 1 : 0;
        return n;
    }
    ShopGemUI* shop = nullptr;
    NotEnoughCoinPanel* popup = nullptr;
};

TEST_F(ShopPopupTest, ThePopupsShopAnswersOncePerShowing) {
    // Each showing: the taps that reach the popup before it is gone, and what they should do.
    struct Case {
        const char* taps;  // S: Shop, C: Close
        bool shopShown;
        int clicks;
    } cases[] = {
        {"S", true, 1},
        {"SS", true, 1},   // a double tap opens the shop once
        {"CS", false, 1},  // Shop tapped while the popup closes: it stays closed
        {"S", true, 1},    // the next showing answers again
    };
    for (const auto& c : cases) {
        shop->gameObject().SetActive(false);
        AudioMixer::Get().ClearPlayed();
        popup->Active();
        for (const char* t = c.taps; *t; ++t)
            *t == 'S' ? popup->Button_Shop() : popup->Button_Close();
        Frames(1);
        EXPECT_EQ(shop->gameObject().activeSelf(), c.shopShown) << c.taps;
        EXPECT_EQ(Clicks(), c.clicks) << c.taps;
        EXPECT_FALSE(popup->gameObject().activeSelf()) << c.taps;
    }
}

TEST_F(ShopPopupTest, TurningToEitherPageTakesTheWarningAway) {
    GameObject& warn = Top("WarnNotEnoughCoin");
    warn.SetActive(false);
    shop->warnNotEnoughCoin = &warn;
    shop->Active();
    for (bool toCoins : {true, false}) {
        shop->Button_Booster();
        ASSERT_LT(CoinManage::GetGem(), ShopGemUI::HINT_PRICE_1);
        shop->Button_BuyHint(0);
        ASSERT_TRUE(warn.activeSelf());
        if (toCoins) shop->Button_Coin();
        else shop->Button_Booster();
        EXPECT_FALSE(warn.activeSelf()) << (toCoins ? "coins page" : "boosters page again");
    }
}

}  // namespace
}  // namespace rungle::test
