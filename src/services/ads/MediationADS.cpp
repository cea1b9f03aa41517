/*
 * Passes show requests to the publisher's ads manager and turns a mediation service's callbacks
 * into ad events. An accepted show stores its placement and callbacks in the base class, and the
 * handlers read them back, so a handler acts for the latest accepted request. The result of a
 * rewarded show takes another path, through `Finish`.
 */
#include "services/ads/MediationADS.h"

#include "services/pubcore/ads/AdsManager.h"

namespace quietus::apps {

bool MediationADS::ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) {
    // Checked before anything is stored, so a refused request leaves the previous one in place.
    if (!UseInterstitial()) {
        return false;
    }
    _adPlacement = placementName;
    _interstitial = {nullptr, std::move(onClose), std::move(onFailed)};
    // Passed without `std::move`, because `OnInterstitialClosed` still needs the stored callback.
    Ads().ShowInterstitial(_interstitial.onClosed);
    return true;
}

bool MediationADS::ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                                     Callback<> onFailed) {
    if (!IsRewardedVideoAvailable()) {
        return false;
    }
    _adPlacement = placementName;
    _rewardedVideo = {std::move(onCompleted), std::move(onClose), std::move(onFailed)};
    // The lambda holds its own copy of the request, so a later show that overwrites
    // `_rewardedVideo` can't redirect this answer.
    Ads().ShowRewarded({this, [request = _rewardedVideo](bool rewarded) { Finish(request, rewarded); }});
    return true;
}

void MediationADS::OnInterstitialOpened() const {
    Report(EventADSName::video_ads_started, AdType::interstitial, EventADSResult::start);
}

void MediationADS::OnInterstitialClicked() const {
    Report(EventADSName::video_ads_watch, AdType::interstitial, EventADSResult::clicked);
}

void MediationADS::OnInterstitialClosed() const {
    // Reported before the callback runs: `onClosed` may start another show, which would replace
    // the placement that the report reads.
    Report(EventADSName::video_ads_watch, AdType::interstitial, EventADSResult::watched);
    _interstitial.onClosed();
}

void MediationADS::OnRewardedOpened() const {
    Report(EventADSName::video_ads_started, AdType::rewarded, EventADSResult::start);
}

void MediationADS::OnRewardedShowFailed() const {
    Report(EventADSName::video_ads_started, AdType::rewarded, EventADSResult::fail);
    _rewardedVideo.onFailed();
}

// Gives the reward only; `onClosed` waits for `OnRewardedClosed`.
void MediationADS::OnRewardReceived() const {
    Report(EventADSName::video_ads_watch, AdType::rewarded, EventADSResult::watched);
    _rewardedVideo.onCompleted();
}

void MediationADS::OnRewardedClicked() const {
    Report(EventADSName::video_ads_watch, AdType::rewarded, EventADSResult::clicked);
}

} // namespace quietus::apps
