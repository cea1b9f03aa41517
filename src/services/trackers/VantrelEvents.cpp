/*
 * Filters ad impressions down to one case and counts it by placement in the publisher's analytics.
 * Event name, ad type and result must all match; everything else is ignored.
 */
#include "services/trackers/VantrelEvents.h"

#include "services/ads/AdsConstants.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>

namespace quietus::apps {
namespace {

// The publisher counts all other placements together, as "empty".
constexpr std::array kPublisherPlacements{
    AdsConstants::AbilityByReward, AdsConstants::MoneyButtonInShop,     AdsConstants::ReviveReward,
    AdsConstants::MoneyBox,        AdsConstants::DublicateRewardsOnWin, AdsConstants::AdsSpin,
    AdsConstants::DiamondBox};

} // namespace

void VantrelEvents::AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                                      EventADSResult result) {
    if (eventADSName == EventADSName::video_ads_watch && adType == AdType::rewarded &&
        result == EventADSResult::watched) {
        // Matches the whole name exactly. A new placement is counted as "empty" until it is added
        // to the list above, which is how it gets a count of its own.
        const bool isKnown = std::count(kPublisherPlacements.begin(), kPublisherPlacements.end(), placement) > 0;
        pubcore::VTManager::Instance()->analyticsManager->AddCustomEvent(isKnown ? placement : "empty", 1);
    }
}

} // namespace quietus::apps
