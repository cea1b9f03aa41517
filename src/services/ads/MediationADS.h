#pragma once

#include "services/ads/PublisherADS.h"

namespace quietus::apps {

// A second provider over the publisher's ads, which reports nothing when asked to show. Its handlers are for a
// mediation service's own callbacks; the game connects none of them.
class MediationADS final : public PublisherADS {
public:
    using PublisherADS::PublisherADS;

    bool ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) override;
    bool ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                           Callback<> onFailed) override;

    void OnInterstitialOpened() const;
    void OnInterstitialClicked() const;
    void OnInterstitialClosed() const;
    void OnRewardedOpened() const;
    void OnRewardedShowFailed() const;
    void OnRewardedClosed() const { _rewardedVideo.onClosed(); }
    void OnRewardReceived() const;
    void OnRewardedClicked() const;
    void OnBannerLoaded() { DisplayBanner(); }
};

} // namespace quietus::apps
