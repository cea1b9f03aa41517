#pragma once

#include "services/ads/ADSProvider.h"

namespace quietus::pubcore {
class AdsManager;
}

namespace quietus::apps {

// The common part of the providers that stand on the publisher's `AdsManager`.
class PublisherADS : public ADSProvider {
public:
    bool UseWhiteBackgroundBanner = false;

    using ADSProvider::ADSProvider;

    // The ads manager keeps everything loaded by itself.
    void LoadBanner() final {}
    void LoadInterstitial() final {}
    void LoadRewardedVideo() final {}

    void DisplayBanner() final;
    void HideBanner() final;
    void DestroyBanner() final { HideBanner(); }

    // Whether one is really ready is decided when it is shown: if not, it closes at once.
    bool IsInterstitialAvailable() const final { return UseInterstitial(); }
    bool IsRewardedVideoAvailable() const final;

protected:
    static pubcore::AdsManager& Ads();
    static void Finish(const Request& rewardedVideo, bool rewarded);
};

} // namespace quietus::apps
