/*
 * Assembles the services branch from its leaves upward: each child object gets its component
 * before MasterControl is attached to the root, and the root is returned for the caller to hold.
 * The advertisement values come last, from ServiceSettings.
 */
#include "services/ServicesTree.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/ServiceSettings.h"
#include "services/FireBaseManager.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"
#include "services/MediationAdapter.h"
#include "services/SocialNetworkFront.h"

namespace rungle {

GameObject& BuildServicesTree(Scene& scene) {
    GameObject& root = scene.AddObject("MasterControl");
    // Children first: the front finds them when it is created.
    GameObject& ads = root.AddChild("AdsController");
    ads.AddComponent<MasterAdsController>();
    ads.AddChild("MediationAdapter").AddComponent<MediationAdapter>();
    root.AddChild("FireBaseManager").AddComponent<FireBaseManager>();
    root.AddChild("SocialNetwork").AddComponent<SocialNetworkFront>();
    auto& front = root.AddComponent<MasterControl>();
    // These three are assigned after AddComponent has returned, so whatever the front does while
    // it is being added still sees its own defaults.
    front.turnOffAdsForTest = ServiceSettings::Flag("turnOffAdsForTest", "RUNGLE_ADS_OFF_FOR_TEST", false);
    front.interstitialRevenueToken = ServiceSettings::Text("interstitialRevenueToken", "RUNGLE_INTER_REVENUE_TOKEN");
    front.rewardedRevenueToken = ServiceSettings::Text("rewardedRevenueToken", "RUNGLE_REWARD_REVENUE_TOKEN");
    return root;
}

}  // namespace rungle
