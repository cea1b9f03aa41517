/*
 * Links the game to the attribution service. Init connects once and forwards paid ad impressions;
 * the deferred deep link answer fills attributionData, while the stored ad counts are reduced to
 * small bucket numbers on request.
 */
#include "services/pubcore/attribution/AttributionManager.h"

#include "services/outside/OutsideServices.h"
#include "services/pubcore/Capitals.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"
#include "services/pubcore/analytics/RequestManager.h"

#include <algorithm>
#include <array>

namespace quietus::pubcore {
namespace {

// The count at which each bucket after the first begins.
constexpr std::array kInterstitialBuckets{1, 5, 10, 15, 20, 25, 50};
constexpr std::array kRewardedBuckets{1, 2, 3, 5, 10, 15, 20};
constexpr int kRewardedBucketStep = 8;

int BucketOf(int count, std::span<const int> starts) {
    // upper_bound finds the first start above the count, so its index is the number of starts
    // already reached; the starts must be ascending. For interstitials, 0 gives 0, 7 gives 2 and
    // 50 or more gives 7.
    return static_cast<int>(std::ranges::upper_bound(starts, count) - starts.begin());
}

IAttribution& AttributionService() {
    return *OutsideServices::Get().attribution;
}

} // namespace

void AttributionManager::Init() {
    // Init also runs on every return from the background. Without this guard each return would
    // connect the revenue handlers again and report an impression several times.
    if (std::exchange(_isConnected, true)) {
        return;
    }
    AttributionService().Connect(
        {.key = Config().attributionKey, .appId = "", .customerUserId = RequestManager::GetDeviceKey()}, {});
    AttributionService().GetDeferredDeepLink({this, &AttributionManager::OnDeferredDeepLink});

    const Callback<const AdImpression&> send{
        this, [](const AdImpression& paid) { AttributionService().SendImpression(paid); }};
    IAdMediation& mediation = VtManager().adsManager->Mediation();
    mediation.Interstitials().OnRevenuePaid.Connect(send);
    mediation.RewardedVideos().OnRevenuePaid.Connect(send);
    mediation.Banner().OnRevenuePaid.Connect(send);
}

void AttributionManager::SendEvent(const std::string& eventName) {
    if (_isConnected) {
        AttributionService().SendEvent(eventName);
    }
}

void AttributionManager::SetConsent(bool consent) {
    if (_isConnected) {
        AttributionService().SetOptIn(consent);
    }
}

int AttributionManager::GetInters() {
    return BucketOf(VtManager().dataManager->GetInterstitialsNb(), kInterstitialBuckets);
}

int AttributionManager::GetRewards() {
    // Four rewarded ads reach the starts 1, 2 and 3, giving 3 * 8 = 24. The step leaves room for
    // the interstitial buckets 0 to 7: with bucket 2 the sum is 26, which splits back into 3 and
    // 2.
    return BucketOf(VtManager().dataManager->GetRewardedsNb(), kRewardedBuckets) * kRewardedBucketStep;
}

void AttributionManager::OnDeferredDeepLink(const IAttribution::Values& values) {
    const auto text = [&](const std::string& key) -> OptionalText {
        // A key missing from the answer stays absent, unlike one that came with an empty text.
        const auto found = values.find(key);
        return found == values.end() ? OptionalText() : found->second;
    };
    // "true" and "True" both count; a missing key or any other text, such as "1", is false.
    const auto flag = [&](const std::string& key) { return InCapitals(text(key).value_or("")) == "TRUE"; };
    // The whole record is replaced, so values from an earlier answer do not linger.
    attributionData = {.is_init = true,
                       .advertising_id = text("advertising_id"),
                       .ad_network = text("ad_network"),
                       .campaign_id = text("campaign_id"),
                       .campaign_name = text("campaign_name"),
                       .site_id = text("site_id"),
                       .referrer = text("referrer"),
                       .deferred_deeplink_url = text("deferred_deeplink_url"),
                       .clicked_attribution_link = flag("clicked_attribution_link"),
                       .is_first_session = flag("is_first_session")};
}

} // namespace quietus::pubcore
