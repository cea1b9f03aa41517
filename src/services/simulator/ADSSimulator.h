#pragma once

#include "services/ads/ADSProvider.h"
#include "services/simulator/Window.h"

#include <optional>
#include <string_view>

namespace quietus::apps {

// A provider for development that fakes each ad with a box, and lets buttons choose how it ends: "X" closes, "!" fails
// and "Completed" earns the reward. It sends the analytics events that a real provider would.
class ADSSimulator final : public ADSProvider {
public:
    // Throws for an empty key.
    ADSSimulator(std::string_view key, bool useBanner, bool useInterstitial, bool useRewardedVideo);

    // Switching a kind on loads it.
    void SetUseBanner(bool use) override;
    void SetUseInterstitial(bool use) override;
    void SetUseRewardedVideo(bool use) override;

    void CreateBanner();
    void DestroyBanner() override { _bannerWindow.reset(); }
    void LoadBanner() override { _bannerIsLoaded |= UseBanner(); }
    void DisplayBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override { _interstitialIsLoaded |= UseInterstitial(); }
    void LoadRewardedVideo() override { _rewardedVideoIsLoaded |= UseRewardedVideo(); }
    bool IsInterstitialAvailable() const override { return UseInterstitial() && _interstitialIsLoaded; }
    bool IsRewardedVideoAvailable() const override { return UseRewardedVideo() && _rewardedVideoIsLoaded; }
    bool ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) override;
    bool ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                           Callback<> onFailed) override;

    bool BannerIsLoaded() const { return _bannerIsLoaded; }
    bool InterstitialIsLoaded() const { return _interstitialIsLoaded; }
    bool RewardedVideoIsLoaded() const { return _rewardedVideoIsLoaded; }
    bool BannerIsDisplaying() const { return _bannerWindow && _bannerWindow->IsEnable(); }
    bool InterstitialIsDisplaying() const { return _interstitialWindow->IsEnable(); }
    bool RewardsVideoIsDisplaying() const { return _rewardsVideoWindow->IsEnable(); }

private:
    void CreateFullScreenWindows();
    void EndInterstitial(const Callback<>& outcome);
    void EndRewardedVideo(const Callback<>& outcome, EventADSResult result);

    bool _bannerIsLoaded;
    bool _interstitialIsLoaded;
    bool _rewardedVideoIsLoaded;
    std::optional<Window> _bannerWindow;
    std::optional<Window> _interstitialWindow;
    std::optional<Window> _rewardsVideoWindow;
};

} // namespace quietus::apps
