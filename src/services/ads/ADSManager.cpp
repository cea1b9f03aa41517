/*
 * Gives the game one static entry point for ads and decides whether a request reaches the
 * provider. Initialize must come first: before it, most calls do nothing or return false. Banners
 * and interstitials pass through the provider's own switches and the per-mission flag, while
 * rewarded videos ignore that flag and stay on after a purchase. The purchase flags live beside
 * the provider in one shared state, so they can be set before initialisation and are applied
 * during it.
 */
#include "services/ads/ADSManager.h"

#include "core/container/DIContainer.h"
#include "core/data/FieldKey.h"
#include "economy/offers/InAppsInterlayer.h"
#include "flow/progress/GameStates.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "services/ads/BannerBackgroundBehaviour.h"
#include "services/ads/IADS.h"
#include "services/analytics/EventsLogger.h"
#include "services/integration/DataSaveInfo.h"
#include "services/integration/Exceptions.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"

#include <fmt/core.h>

namespace quietus::apps {
namespace {

// The state behind all the static methods. A null adsMaker means not initialised, and
// backgroundBanner is set before adsMaker, so code that has checked IsInited may use both.
struct FacadeState {
    std::unique_ptr<IADS> adsMaker;
    Ref<BannerBackgroundBehaviour> backgroundBanner;
    double lastTimerAds = 0.;           // game time of the last automatic interstitial
    float showInterstitialEvery = 45.f; // seconds

    FieldKey<int> isNoAds{ADSManager::NoAdsKey, DataSaveInfo::FileName, 0, true};
    FieldKey<int> isVip{ADSManager::VipKey, DataSaveInfo::FileName, 0, true};
    FieldKey<int> isDisabledAdsThisMission{ADSManager::DisabledAdsThisMissionKey, DataSaveInfo::FileName, 0, true};
};

FacadeState& Facade() {
    return Statics::Get<FacadeState>();
}

// Null before initialisation.
IADS* Provider() {
    return Facade().adsMaker.get();
}

// An empty placement is a caller's mistake and throws, unlike an ad that is not ready, which just
// gives false.
void RequirePlacement(const std::string& placementName) {
    if (placementName.empty()) {
        throw ArgumentEmptryOrNullException();
    }
}

// Forced ads are the banner and the interstitial. Rewarded videos are the player's choice, so
// their switch is left alone.
void SwitchOffForcedAds() {
    ADSManager::SetEnableBanner(false);
    ADSManager::SetEnableInterstitial(false);
}

} // namespace

void ADSManager::Initialize(std::unique_ptr<IADS> adsMaker, Component& hostComponent, float showInterstitialEvery,
                            bool useBackgroundBanner) {
    // A second call throws and leaves the first provider in place.
    if (IsInited()) {
        throw ReinitializedException();
    }
    if (!adsMaker) {
        throw std::invalid_argument("The ad facade needs a provider");
    }
    FacadeState& facade = Facade();
    // The background starts disabled and appears only once a banner is displayed.
    facade.backgroundBanner = hostComponent.GetNode().AddComponent<BannerBackgroundBehaviour>([&](auto& background) {
        background.UseBackgroundBanner = useBackgroundBanner;
        background.SetEnabled(false);
    });
    facade.adsMaker = std::move(adsMaker);
    facade.showInterstitialEvery = showInterstitialEvery;
    facade.lastTimerAds = Time::Now();
    // Must follow the move of adsMaker, because the switch setters do nothing until IsInited is
    // true.
    if (IsVip() || IsNoAds()) {
        SwitchOffForcedAds();
    }
}

bool ADSManager::IsInited() {
    return Provider() != nullptr;
}

void ADSManager::LoadBanner() {
    if (IsInited()) {
        Provider()->LoadBanner();
    }
}

void ADSManager::LoadInterstitial() {
    if (IsInited()) {
        Provider()->LoadInterstitial();
    }
}

void ADSManager::LoadRewardedVideo() {
    if (IsInited()) {
        Provider()->LoadRewardedVideo();
    }
}

void ADSManager::LoadAllAds() {
    LoadBanner();
    LoadInterstitial();
    LoadRewardedVideo();
}

// Loading does not look at the mission flag; only the display does.
void ADSManager::UpdateAds() {
    LoadAllAds();
    DisplayBanner();
}

bool ADSManager::AllowShowBanner() {
    // EnableBanner includes the IsInited check, which lets DisplayBanner use the provider without
    // a test of its own.
    return EnableBanner() && !IsDisabledAdsThisMission();
}

bool ADSManager::DisplayBanner() {
    if (!AllowShowBanner()) {
        return false;
    }
    Provider()->DisplayBanner();
    TryShowBannerBackground();
    return true;
}

void ADSManager::HideBanner() {
    // Checks IsInited and not EnableBanner, so a banner can still be taken down after its switch
    // is off.
    if (IsInited()) {
        Provider()->HideBanner();
        Facade().backgroundBanner->SetEnabled(false);
    }
}

void ADSManager::DestroyBanner() {
    if (IsInited()) {
        Provider()->DestroyBanner();
        Facade().backgroundBanner->SetEnabled(false);
    }
}

void ADSManager::TryShowBannerBackground() {
    if (EnableBanner()) {
        Facade().backgroundBanner->SetEnabled(true);
    }
}

bool ADSManager::IsInterstitialAvailable() {
    if (!EnableInterstitial() || IsDisabledAdsThisMission()) {
        return false;
    }
    // An ad that is not ready is requested here, then the provider is asked again. One that loads
    // in the background may still answer no, and a later call finds it ready.
    if (!Provider()->IsInterstitialAvailable()) {
        Provider()->LoadInterstitial();
    }
    return Provider()->IsInterstitialAvailable();
}

// True means that the request went to the provider, not that the ad was seen; the callbacks tell
// how it ended. Before initialisation this returns false without checking the placement.
bool ADSManager::ShowInterstitial(const std::string& placementName, Callback<> onClosed, Callback<> onFailed) {
    if (!IsInited()) {
        return false;
    }
    RequirePlacement(placementName);
    if (!IsInterstitialAvailable()) {
        return false;
    }
    Provider()->ShowInterstitial(placementName, std::move(onClosed), std::move(onFailed));
    return true;
}

bool ADSManager::AutoShowInterstitial(const std::string& placementName, int playerLevel, Callback<> onClosed,
                                      Callback<> onFailed) {
    // Uses the interval given to Initialize.
    return AutoShowInterstitial(placementName, Facade().showInterstitialEvery, playerLevel, std::move(onClosed),
                                std::move(onFailed));
}

bool ADSManager::AutoShowInterstitial(const std::string& placementName, float timerToShow, int playerLevel,
                                      Callback<> onClosed, Callback<> onFailed) {
    RequirePlacement(placementName);
    // The wrapper owns onFailed because the provider may call it after this method has returned.
    // It sets the last-shown time back by the interval: a failure at 100 s with an interval of 45
    // s records 55 s.
    const auto backdateAndFail = [timerToShow, onFailed = std::move(onFailed)] {
        Facade().lastTimerAds = Time::Now() - timerToShow;
        onFailed();
    };
    // There is no gate on the time here: the publisher's ads manager does the pacing.
    if (!ShowInterstitial(placementName, std::move(onClosed), {Owner::Forever(), backdateAndFail})) {
        return false;
    }
    // Logged before the time is reset below, so it holds the gap since the last recorded show. The
    // fraction is dropped: from 100 to 147.8 s is logged as 47.
    EventsLogger::CustomEvent(fmt::format("ADS:time:{}", static_cast<int>(Time::Now() - Facade().lastTimerAds)));
    // A negative level means that there is none to report.
    if (playerLevel >= 0) {
        EventsLogger::CustomEvent(fmt::format("ADS:AdLevel:{}", playerLevel));
    }
    Facade().lastTimerAds = Time::Now();
    return true;
}

bool ADSManager::ShowRewardedVideo(const std::string& placementName, Callback<> onRewarded, Callback<> onClosed,
                                   Callback<> onFailed) {
    RequirePlacement(placementName);
    if (!IsEnableRewardedVideo()) {
        return false;
    }
    // With free rewards the player is rewarded at once and no ad runs. False then means only that
    // no ad was shown, so callers must grant the reward from onRewarded and not from the result. A
    // video must still be available to get this far.
    if (GameStates::Get().IsRewardsFree) {
        onRewarded();
        return false;
    }
    Provider()->ShowRewardedVideo(placementName, std::move(onRewarded), std::move(onClosed), std::move(onFailed));
    return true;
}

// Asks only whether a video is ready and starts no load, whereas AllowShowRewardedVideo also
// checks the switch and requests a missing one.
bool ADSManager::IsEnableRewardedVideo() {
    return IsInited() && Provider()->IsRewardedVideoAvailable();
}

bool ADSManager::AllowShowRewardedVideo() {
    if (!EnableRewardedVideo()) {
        return false;
    }
    if (!IsEnableRewardedVideo()) {
        LoadRewardedVideo();
    }
    return IsEnableRewardedVideo();
}

bool ADSManager::EnableBanner() {
    return IsInited() && Provider()->UseBanner();
}

void ADSManager::SetEnableBanner(bool enable) {
    if (IsInited()) {
        Provider()->SetUseBanner(enable);
    }
}

bool ADSManager::EnableInterstitial() {
    return IsInited() && Provider()->UseInterstitial();
}

void ADSManager::SetEnableInterstitial(bool enable) {
    if (IsInited()) {
        Provider()->SetUseInterstitial(enable);
    }
}

bool ADSManager::EnableRewardedVideo() {
    return IsInited() && Provider()->UseRewardedVideo();
}

void ADSManager::SetEnableRewardedVideo(bool enable) {
    if (IsInited()) {
        Provider()->SetUseRewardedVideo(enable);
    }
}

bool ADSManager::IsNoAds() {
    return Facade().isNoAds.Value() != 0;
}

bool ADSManager::IsVip() {
    return Facade().isVip.Value() != 0;
}

bool ADSManager::IsDisabledAdsThisMission() {
    return Facade().isDisabledAdsThisMission.Value() != 0;
}

// Stays in force until a call passes false; nothing else here clears it.
void ADSManager::SetDisabledAdsThisMission(bool disabled) {
    Facade().isDisabledAdsThisMission.SetValue(disabled ? 1 : 0);
}

void ADSManager::RemoveAds() {
    // The flag is stored first, so a purchase made before initialisation still counts: the calls
    // below do nothing then, and Initialize reads the flag later.
    Facade().isNoAds.SetValue(1);
    SwitchOffForcedAds();
    HideBanner();
    DestroyBanner();
}

// VIP includes no-ads, so both flags end up set.
void ADSManager::BuyNoAds() {
    Facade().isVip.SetValue(1);
    RemoveAds();
}

void ADSManager::RestoreVip(bool withCurrency) {
    BuyNoAds();
    // The publisher's manager may be absent, and it keeps its own ad state, so it is told of the
    // purchase separately.
    if (const Ref<pubcore::VTManager> publisher = pubcore::VTManager::Instance()) {
        publisher->adsManager->BuyAdsShow();
    }
    // Pass false to restore the status without handing out the VIP rewards again.
    if (withCurrency) {
        DIContainer::AsSingle<InAppsInterlayer>()->UseVipRewards();
    }
}

void ADSManager::RemoveVIP() {
    Facade().isVip.SetValue(0);
}

void ADSManager::SwitchAds() {
    if (Facade().isVip.Value() == 1) {
        RemoveVIP();
    } else {
        BuyNoAds();
    }
}

} // namespace quietus::apps
