/*
 * Takes a show request through fixed steps: check that it can be served, store the placement,
 * report, then hand a callback to the ads manager. The placement has to be stored first because
 * `Report` reads it. The constructor already calls the ads manager, so that must exist before a
 * provider is made.
 */
#include "services/ads/VantrelADS.h"

#include "services/pubcore/ads/AdsManager.h"

namespace quietus::apps {

VantrelADS::VantrelADS(bool useBanner, bool useInterstitial, bool useRewardedVideo)
    : PublisherADS(useBanner, useInterstitial, useRewardedVideo) {
    // The ads manager refuses the first request of a run; this spends it.
    Ads().ShowInterstitial(nullptr);
}

bool VantrelADS::ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) {
    if (!UseInterstitial()) {
        onFailed();
        return false;
    }
    _adPlacement = placementName;
    Report(EventADSName::video_ads_watch, AdType::interstitial, EventADSResult::start);
    // An interstitial is reported once, at its start; closing it goes straight to the game's
    // callback.
    Ads().ShowInterstitial(std::move(onClose));
    return true;
}

bool VantrelADS::ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                                   Callback<> onFailed) {
    if (!IsRewardedVideoAvailable()) {
        return false;
    }
    _adPlacement = placementName;
    // A rewarded show sends two events: `clicked` here, then `watched` or `fail` when the answer
    // comes.
    Report(EventADSName::video_ads_watch, AdType::rewarded, EventADSResult::clicked);
    // Copied into the lambda below, since the ad may end long after this method has returned.
    const Request request{std::move(onCompleted), std::move(onClose), std::move(onFailed)};
    Ads().ShowRewarded({this, [this, request](bool rewarded) {
                            // Must precede `Finish`, whose callbacks may start another show and so
                            // change `_adPlacement`.
                            Report(EventADSName::video_ads_watch, AdType::rewarded,
                                   rewarded ? EventADSResult::watched : EventADSResult::fail);
                            Finish(request, rewarded);
                        }});
    return true;
}

} // namespace quietus::apps
