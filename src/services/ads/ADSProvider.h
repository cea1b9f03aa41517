#pragma once

#include "platform/object/Object.h"
#include "services/ads/IADS.h"
#include "services/analytics/IEvent.h"

namespace quietus::apps {

// What every ad provider keeps: its three switches, and the placement and callbacks of the last request.
class ADSProvider : public Object, public IADS {
public:
    ADSProvider(bool useBanner, bool useInterstitial, bool useRewardedVideo)
        : _useBanner(useBanner), _useInterstitial(useInterstitial), _useRewardedVideo(useRewardedVideo) {}

    const std::string& AdPlacement() const override { return _adPlacement; }

    bool UseBanner() const override { return _useBanner; }
    void SetUseBanner(bool use) override { _useBanner = use; }
    bool UseInterstitial() const override { return _useInterstitial; }
    void SetUseInterstitial(bool use) override { _useInterstitial = use; }
    bool UseRewardedVideo() const override { return _useRewardedVideo; }
    void SetUseRewardedVideo(bool use) override { _useRewardedVideo = use; }

protected:
    struct Request {
        Callback<> onCompleted;
        Callback<> onClosed;
        Callback<> onFailed;
    };

    // Sends an ad event for the last placement.
    void Report(EventADSName name, AdType type, EventADSResult result) const;

    std::string _adPlacement;
    Request _interstitial;
    Request _rewardedVideo;

private:
    bool _useBanner;
    bool _useInterstitial;
    bool _useRewardedVideo;
};

} // namespace quietus::apps
