// The local ad service's clock as a sleeping loop sees it: when Tick next has something to
// deliver, and whether a Tick delivered anything.
#include <gtest/gtest.h>

#include "platform/services/MediationService.h"

namespace rungle {
namespace {

TEST(MediationService, SaysWhenItsNextEventIsDue) {
    MediationService::Settings settings;
    settings.appKey = "local-test-key";
    settings.loadDelaySec = 0.5;
    settings.autoFinishSec = 3;
    MediationService service(settings);
    ASSERT_TRUE(service.Initialize());
    EXPECT_EQ(service.NextEventInSec(), -1) << "nothing under way";
    service.Load(AdUnit::Interstitial);
    EXPECT_DOUBLE_EQ(service.NextEventInSec(), 0.5);
    EXPECT_FALSE(service.Tick(0.2));
    EXPECT_NEAR(service.NextEventInSec(), 0.3, 1e-9);
    EXPECT_TRUE(service.Tick(0.3)) << "the load ends";
    EXPECT_EQ(service.NextEventInSec(), -1);
    ASSERT_TRUE(service.Show(AdUnit::Interstitial));
    EXPECT_NEAR(service.NextEventInSec(), 3, 1e-9) << "it finishes by itself";
    EXPECT_FALSE(service.Tick(1));
    EXPECT_TRUE(service.Tick(2));
    EXPECT_FALSE(service.presenting());
    EXPECT_EQ(service.NextEventInSec(), -1);
}

}  // namespace
}  // namespace rungle
