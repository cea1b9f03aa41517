#pragma once

#include "services/outside/IAdMediation.h"
#include "services/pubcore/BaseManager.h"

#include <map>
#include <string>

namespace quietus {
class Image;
}

namespace quietus::pubcore {

struct AdData;

enum class BooleanOverride { NoOverride, True, False };

// Runs the ad mediation service: keeps an ad of each kind loaded, paces the interstitials, pauses the game under an ad,
// and reports shows, clicks and revenue. Every action handed to a show runs exactly once, whatever becomes of the ad.
class AdsManager final : public BaseManager {
public:
    Ref<Image> iInterstitial; // covers the screen while a delayed interstitial is pending
    Ref<Image> iBanner;       // the backdrop behind the banner

    // For the debug window. The delays are seconds, and replace the configured ones when they are 0 or more.
    float delayInterstitialOverride = -1.f;
    float customFirstInterDelayOverride = -1.f;
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;
    BooleanOverride useCustomFirstInterDelayOverride = BooleanOverride::NoOverride;

    static std::string DataPrivacyUrl();
    static std::string GetAppTrackingStatus() { return {}; }
    static void DebugLogError(std::string_view message);

    void Describe(FieldVisitor& fields) override;
    IAdMediation& Mediation() const { return *_mediation; }

    bool IsInterstitialAdReady(bool ignoreDelay = false) const;
    // When none is ready the action runs at once. The first request of a run is always refused. A delay of 0 or more
    // covers the screen, and shows the ad after that many seconds.
    bool ShowInterstitial(Callback<> onClosed, float delay = -1.f, bool ignoreDelay = false);
    void LoadInterstitial();

    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }
    // The action is told whether the reward was earned; at once, when no video is ready.
    bool ShowRewarded(Callback<bool> onResult);
    void LoadRewardedAd();

    void HideBanner(bool hide);
    void SetBannerTransparencyOverride(BooleanOverride transparency);

    // Removes the banner and the interstitials for good.
    void BuyAdsShow();
    bool IsAdsShow() const;

    float GetInterstitialDelay() const;
    bool ShouldUseFirstInterDelay() const;
    void ResetInterstitialDelay() { _delayInterstitial = GetInterstitialDelay(); }
    bool IsInterstitialOrRewardedVisible() const { return _interstitialVisible || _rewardedVisible; }

    // The consent dialog where the law asks for one, and the privacy page elsewhere.
    void DisplayGDPR();

private:
    void OnCreate() override;
    void OnFrame() override;

    void StartMediation();
    void OnMediationReady(const MediationConfiguration& configuration);
    void SetUpBanner();
    void SetUpInterstitials();
    void SetUpRewardedVideos();
    void ApplyBannerBackdrop();

    void FinishInterstitial();
    void FinishRewarded(bool rewarded);
    void TimeScaleOff();
    void TimeScaleOn() const;

    AdData AdDataOf(const AdImpression& impression) const;
    void SendRevenue(const AdImpression& impression);

    Ref<IAdMediation> _mediation;
    MediationConfiguration _sdkConfiguration;

    bool _isEnableInterstitial = false;
    bool _isEnableRewarded = false;
    bool _isEnableBanner = false;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;

    bool _canDisplayInterstitial = false;
    bool _isInterstitialPending = false; // from an accepted request to its end
    bool _interstitialVisible = false;
    float _delayInterstitial = 0.f; // unscaled seconds until the next may show
    Callback<> _aInterstitial;

    bool _isRewardedPending = false;
    bool _rewardedVisible = false;
    bool _finishRewarded = false;
    Callback<bool> _aRewarded;

    float _onDisplayTimeScale = 1.f;
    std::map<std::string, double> _tooSmallRevenuesRR; // by format, network and country
};

} // namespace quietus::pubcore
