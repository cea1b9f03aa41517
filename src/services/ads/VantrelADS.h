#pragma once

#include "services/ads/PublisherADS.h"

namespace quietus::apps {

// The provider that the game ships with: shows the publisher's ads and reports each show to the analytics bus.
class VantrelADS final : public PublisherADS {
public:
    VantrelADS(bool useBanner, bool useInterstitial, bool useRewardedVideo);

    bool ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) override;
    bool ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                           Callback<> onFailed) override;
};

} // namespace quietus::apps
