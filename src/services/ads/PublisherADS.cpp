/*
 * Adapts the publisher's ads manager to the game's interface. `Ads()` looks the manager up anew on
 * each use, so the `VTManager` instance and its `adsManager` must exist before a call that reaches
 * it.
 */
#include "services/ads/PublisherADS.h"

#include "services/ads/ADSManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"

namespace quietus::apps {

void PublisherADS::DisplayBanner() {
    // Both the provider's own switch and the saved no-ads state must allow the banner. Hiding has
    // no such condition, so it works after either has changed.
    if (UseBanner() && !ADSManager::IsNoAds()) {
        Ads().HideBanner(false);
    }
}

void PublisherADS::HideBanner() {
    Ads().HideBanner(true);
}

bool PublisherADS::IsRewardedVideoAvailable() const {
    return UseRewardedVideo() && Ads().IsRewardedAdReady();
}

pubcore::AdsManager& PublisherADS::Ads() {
    return *pubcore::VTManager::Instance()->adsManager;
}

// With `rewarded` false the order is `onFailed`, then `onClosed`.
void PublisherADS::Finish(const Request& rewardedVideo, bool rewarded) {
    (rewarded ? rewardedVideo.onCompleted : rewardedVideo.onFailed)();
    rewardedVideo.onClosed();
}

} // namespace quietus::apps
