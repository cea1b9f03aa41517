#pragma once

#include "platform/object/Callback.h"

#include <memory>
#include <string>

namespace quietus {
class Component;
}

namespace quietus::apps {

class IADS;

// The one door through which the game asks for ads. It also keeps the three saved switches that silence the banner and
// the interstitials; rewarded videos are never silenced. Before `Initialize` the switches work and no ad is shown.
//
// A show that answers false has called nothing and the game goes on without the ad. One that answers true calls
// `onClosed` exactly once, possibly before it returns. An empty placement throws `ArgumentEmptryOrNullException`.
class ADSManager {
public:
    static constexpr const char* NoAdsKey = "NoAds";
    static constexpr const char* VipKey = "VipKey";
    static constexpr const char* DisabledAdsThisMissionKey = "DisabledAdsThisMission";

    // Once a run. The banner's background is added to the host's node.
    static void Initialize(std::unique_ptr<IADS> adsMaker, Component& hostComponent, float showInterstitialEvery,
                           bool useBackgroundBanner);
    static bool IsInited();

    static void LoadBanner();
    static void LoadInterstitial();
    static void LoadRewardedVideo();
    static void LoadAllAds();
    // Loads everything and displays the banner.
    static void UpdateAds();

    static bool AllowShowBanner();
    static bool DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void TryShowBannerBackground();

    // Starts a load when none is ready.
    static bool IsInterstitialAvailable();
    static bool ShowInterstitial(const std::string& placementName, Callback<> onClosed = {}, Callback<> onFailed = {});
    // Also reports the time since the last one, and the player's level unless that is negative.
    static bool AutoShowInterstitial(const std::string& placementName, int playerLevel, Callback<> onClosed = {},
                                     Callback<> onFailed = {});
    static bool AutoShowInterstitial(const std::string& placementName, float timerToShow, int playerLevel,
                                     Callback<> onClosed = {}, Callback<> onFailed = {});

    // `onRewarded` or `onFailed` runs before `onClosed`. While rewards are free, a video that is ready is not shown:
    // `onRewarded` alone runs, at once, and the answer is false.
    static bool ShowRewardedVideo(const std::string& placementName, Callback<> onRewarded, Callback<> onClosed = {},
                                  Callback<> onFailed = {});
    // Whether one is ready; never starts a load, so a button may ask every frame.
    static bool IsEnableRewardedVideo();
    // Starts a load when none is ready.
    static bool AllowShowRewardedVideo();

    // The provider's own switches; off while there is no provider.
    static bool EnableBanner();
    static void SetEnableBanner(bool enable);
    static bool EnableInterstitial();
    static void SetEnableInterstitial(bool enable);
    static bool EnableRewardedVideo();
    static void SetEnableRewardedVideo(bool enable);

    static bool IsNoAds();
    static bool IsVip();
    static bool IsDisabledAdsThisMission();
    static void SetDisabledAdsThisMission(bool disabled);

    static void RemoveAds();
    static void BuyNoAds();
    static void RestoreVip(bool withCurrency);
    // Switches nothing back on.
    static void RemoveVIP();
    // For developers: toggles VIP, and removes the ads when that turns it on.
    static void SwitchAds();
};

} // namespace quietus::apps
