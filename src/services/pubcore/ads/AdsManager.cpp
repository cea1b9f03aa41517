/*
 * Drives interstitials, rewarded videos and a banner through one mediation service, from loading
 * to the game's end action. OnCreate starts the service, and its ready signal loads the saved
 * revenue remainders and connects handlers for the kinds that are configured. A show request
 * stores the caller's action and marks the kind as pending; the hidden or display-failed signal
 * then clears that state, restores the time scale, loads the next ad and runs the action last.
 * Interstitials also wait for a countdown that OnFrame lowers.
 */
#include "services/pubcore/ads/AdsManager.h"

#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/object/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "services/ads/ADSManager.h"
#include "services/outside/OutsideServices.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/analytics/AnalyticsManager.h"
#include "services/pubcore/attribution/MmpManager.h"

namespace quietus::pubcore {
namespace {

constexpr float kLoadRetrySeconds = 2.f;
constexpr double kSmallestReportedRevenue = 0.0001; // US dollars

bool Overridden(bool configured, BooleanOverride wish) {
    return wish == BooleanOverride::NoOverride ? configured : wish == BooleanOverride::True;
}

float Overridden(float configured, float wish) {
    // Zero is a real wish: with 30 configured, a wish of 0 gives 0 and a wish of -1 gives 30.
    return wish >= 0.f ? wish : configured;
}

AnalyticsManager& Analytics() {
    return *VTManager::Instance()->analyticsManager;
}

VTDataManager& SavedData() {
    return *VTManager::Instance()->dataManager;
}

// The action is taken out first, so that it can ask for the next ad.
template <class... Result>
void RunEndAction(std::string_view adKind, Callback<Result...>& action, Result... result) {
    // A std::exception thrown by the game's action is logged and goes no further, so it cannot
    // unwind into the mediation signal that led here.
    try {
        std::exchange(action, nullptr)(result...);
    } catch (const std::exception& error) {
        AdsManager::DebugLogError(fmt::format("Error during {} end callback: {}", adKind, error.what()));
    }
}

} // namespace

std::string AdsManager::DataPrivacyUrl() {
    return Config().dataPrivacyUrl;
}

void AdsManager::DebugLogError(std::string_view message) {
    Log::Error("[Pubcore - Ads] {}", message);
}

void AdsManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mediation, iInterstitial, iBanner);
}

void AdsManager::OnCreate() {
    VtManager().adsManager = this;
    iInterstitial->GetNode().SetActive(false);
    iBanner->GetNode().SetActive(false);

    const VTConfig& config = Config();
    // With no ad unit configured the service is not started, the enable flags stay false, and show
    // requests are refused with their actions run at once.
    if (config.AndroidInterstitial.empty() && config.AndroidRewarded.empty() && config.AndroidBanner.empty()) {
        VTConfig::LogWarning("[Ads] not init");
    } else {
        StartMediation();
    }
}

void AdsManager::OnFrame() {
    if (_delayInterstitial > 0.f) {
        _delayInterstitial -= Time::UnscaledDeltaTime();
    }
}

void AdsManager::StartMediation() {
    const bool verbose = Config().IsLogActive(VTLogCategories::AdMediation);
    // Connected before Start, so a ready signal raised during that call is not missed.
    _mediation->OnReady.Connect(this, &AdsManager::OnMediationReady);
    _mediation->Start({.userId = VTConfig::DeviceKey(),
                       .verboseLogging = verbose,
                       .extraParameters = {{"quiet_logs", verbose ? "false" : "true"}}});
}

void AdsManager::OnMediationReady(const MediationConfiguration& configuration) {
    _sdkConfiguration = configuration;
    VtManager().mmpManager->Init();
    // The remainders must be in place before the revenue handlers are connected, since SendRevenue
    // adds to this map and saves all of it; loading them later would overwrite new amounts.
    _tooSmallRevenuesRR = SavedData().GetDuskFenRevenue();

    const VTConfig& config = Config();
    ApplyBannerBackdrop();
    if (config.UseBanners && !config.AndroidBanner.empty()) {
        SetUpBanner();
    }
    if (GetInterstitialDelay() >= 0.f && !config.AndroidInterstitial.empty()) {
        SetUpInterstitials();
    }
    if (!config.AndroidRewarded.empty()) {
        SetUpRewardedVideos();
    }
}

void AdsManager::SetUpBanner() {
    // Set first, because HideBanner at the end returns early while this flag is false.
    _isEnableBanner = true;
    IBannerAds& banner = _mediation->Banner();
    banner.Create(Config().AndroidBanner,
                  {.position = BannerPosition::BottomCenter, .isAdaptive = false, .placement = "banner_bottom"});
    banner.OnClicked.Connect(this, [] { Analytics().BannerClick(); });
    banner.OnLoaded.Connect(this, [] { Analytics().BannerShow(); });
    banner.OnRevenuePaid.Connect(this, [this](const AdImpression& impression) {
        Analytics().AddBannerAdData(AdDataOf(impression));
        SendRevenue(impression);
    });
    // The game's own grant is saved apart from the library's, and must outlast the launch too.
    HideBanner(!Config().displayBannerOnStart || apps::ADSManager::IsNoAds() || apps::ADSManager::IsVip());
}

void AdsManager::SetUpInterstitials() {
    _isEnableInterstitial = true;
    ResetInterstitialDelay();
    IFullScreenAds& ads = _mediation->Interstitials();
    // Each failed load asks again two seconds later, with no limit on the number of tries.
    ads.OnLoadFailed.Connect(this, [this] { After(kLoadRetrySeconds, [this] { LoadInterstitial(); }); });
    // A failed display ends the request too, so the caller's action still runs; the countdown is
    // not restarted.
    ads.OnDisplayFailed.Connect(this, &AdsManager::FinishInterstitial);
    ads.OnDisplayed.Connect(this, [this] {
        _interstitialVisible = true;
        TimeScaleOff();
        Analytics().InterstitialShow();
        SavedData().IncrementInterstitialsNb();
    });
    ads.OnClicked.Connect(this, [] { Analytics().InterstitialClick(); });
    ads.OnRevenuePaid.Connect(this, [this](const AdImpression& impression) {
        Analytics().AddInterstitialAdData(AdDataOf(impression));
        SendRevenue(impression);
    });
    ads.OnHidden.Connect(this, [this] {
        // The next wait is counted from the closing of the ad, after the end action has run.
        FinishInterstitial();
        ResetInterstitialDelay();
    });
    LoadInterstitial();
}

void AdsManager::SetUpRewardedVideos() {
    _isEnableRewarded = true;
    IFullScreenAds& ads = _mediation->RewardedVideos();
    ads.OnLoadFailed.Connect(this, [this] { After(kLoadRetrySeconds, [this] { LoadRewardedAd(); }); });
    ads.OnDisplayFailed.Connect(this, [this] { FinishRewarded(false); });
    ads.OnDisplayed.Connect(this, [this] {
        _rewardedVisible = true;
        TimeScaleOff();
        Analytics().RewardedShow();
        SavedData().IncrementRewardedsNb();
    });
    ads.OnClicked.Connect(this, [] { Analytics().RewardedClick(); });
    ads.OnRevenuePaid.Connect(this, [this](const AdImpression& impression) {
        Analytics().AddRewardedAdData(AdDataOf(impression));
        SendRevenue(impression);
    });
    // The reward is only noted here; the action hears of it when the video is hidden.
    ads.OnRewardReceived.Connect(this, [this] { _finishRewarded = true; });
    ads.OnHidden.Connect(this, [this] {
        FinishRewarded(_finishRewarded);
        // Closing a video can restart the interstitial wait, but not while the first-launch delay
        // applies, so that countdown is not started over.
        if (Overridden(Config().rewardedResetDelay, rewardedResetDelayOverride) && !ShouldUseFirstInterDelay()) {
            ResetInterstitialDelay();
        }
    });
    LoadRewardedAd();
}

bool AdsManager::IsInterstitialAdReady(bool ignoreDelay) const {
    // ignoreDelay lifts the countdown alone: a purchase, a pending request or an ad that is not
    // loaded still refuses.
    return _canDisplayInterstitial && IsAdsShow() && _isEnableInterstitial && !_isInterstitialPending &&
           (_delayInterstitial <= 0.f || ignoreDelay) &&
           _mediation->Interstitials().IsReady(Config().AndroidInterstitial);
}

bool AdsManager::ShowInterstitial(Callback<> onClosed, float delay, bool ignoreDelay) {
    if (!IsInterstitialAdReady(ignoreDelay)) {
        // The flag starts false and a refusal sets it, which is what lets a later request through.
        // The action runs here outside RunEndAction, so its exceptions reach the caller.
        _canDisplayInterstitial = true;
        onClosed();
        return false;
    }
    // State and action are stored before Show, so a failure signalled during that call finds the
    // action, and a request made meanwhile is refused.
    _isInterstitialPending = true;
    _aInterstitial = std::move(onClosed);
    // A delay of -1 shows the ad at once without the cover, 0 raises the cover and shows at once,
    // and 1.5 keeps the cover up for 1.5 seconds before the ad.
    iInterstitial->GetNode().SetActive(delay >= 0.f);

    const auto show = [this] { _mediation->Interstitials().Show(Config().AndroidInterstitial); };
    if (delay > 0.f) {
        After(delay, show);
    } else {
        show();
    }
    return true;
}

void AdsManager::FinishInterstitial() {
    // Pending is cleared and the next load requested before the action runs, because the action
    // may make a new request of its own.
    _isInterstitialPending = false;
    // The flag is set by OnDisplayed alone, so an ad that failed to display does not restore a
    // time scale that was never saved.
    if (std::exchange(_interstitialVisible, false)) {
        TimeScaleOn();
    }
    LoadInterstitial();
    iInterstitial->GetNode().SetActive(false);
    RunEndAction("interstitial", _aInterstitial);
}

void AdsManager::LoadInterstitial() {
    _mediation->Interstitials().Load(Config().AndroidInterstitial);
}

bool AdsManager::IsRewardedAdReady() const {
    return _isEnableRewarded && !_isRewardedPending && _mediation->RewardedVideos().IsReady(Config().AndroidRewarded);
}

bool AdsManager::ShowRewarded(Callback<bool> onResult) {
    if (!IsRewardedAdReady()) {
        onResult(false);
        return false;
    }
    _isRewardedPending = true;
    // Clears the reward of an earlier video, so closing this one early yields false.
    _finishRewarded = false;
    _aRewarded = std::move(onResult);
    _mediation->RewardedVideos().Show(Config().AndroidRewarded);
    return true;
}

void AdsManager::FinishRewarded(bool rewarded) {
    _isRewardedPending = false;
    if (std::exchange(_rewardedVisible, false)) {
        TimeScaleOn();
    }
    LoadRewardedAd();
    RunEndAction("rewarded", _aRewarded, rewarded);
}

void AdsManager::LoadRewardedAd() {
    _mediation->RewardedVideos().Load(Config().AndroidRewarded);
}

void AdsManager::TimeScaleOff() {
    if (Config().PauseGameDuringAd) {
        // The scale in force is kept, so a game running at 0.5 goes to 0 and returns to 0.5.
        _onDisplayTimeScale = Time::Scale();
        Time::SetScale(0.f);
    }
}

void AdsManager::TimeScaleOn() const {
    if (Config().PauseGameDuringAd) {
        Time::SetScale(_onDisplayTimeScale);
    }
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        VTConfig::LogWarning("[Ads] not init");
        return;
    }
    // After the ads are bought, a call with hide false still keeps the banner hidden.
    const bool visible = !hide && IsAdsShow();
    _mediation->Banner().SetVisible(visible);
    iBanner->GetNode().SetActive(visible);
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride transparency) {
    _bannerTransparencyOverride = transparency;
    ApplyBannerBackdrop();
}

void AdsManager::ApplyBannerBackdrop() {
    const bool transparent = Overridden(Config().TransparentBannerBackground, _bannerTransparencyOverride);
    iBanner->SetTint(transparent ? Color::Clear() : Color::White());
}

void AdsManager::BuyAdsShow() {
    // The saved purchase makes IsInterstitialAdReady refuse through IsAdsShow; rewarded videos do
    // not consult it and stay available.
    SavedData().BuyAdsShow();
    HideBanner(true);
}

bool AdsManager::IsAdsShow() const {
    return SavedData().GetAdsShow();
}

float AdsManager::GetInterstitialDelay() const {
    return ShouldUseFirstInterDelay() ? Overridden(Config().firstInterstitialDelay, customFirstInterDelayOverride)
                                      : Overridden(Config().InterstitialInterval, delayInterstitialOverride);
}

bool AdsManager::ShouldUseFirstInterDelay() const {
    const bool isWanted =
        Config().useCustomFirstInterDelay || useCustomFirstInterDelayOverride == BooleanOverride::True;
    const bool isSet = Config().firstInterstitialDelay > 0.f || customFirstInterDelayOverride >= 0.f;
    // The first-launch delay lasts until the first interstitial has been displayed; later launches
    // use the regular interval.
    return isWanted && isSet && VtManager().IsFirstTimeAppLaunched() && SavedData().GetInterstitialsNb() == 0;
}

void AdsManager::DisplayGDPR() {
    const auto openPrivacyPage = [] { Device::OpenUrl(DataPrivacyUrl()); };
    if (_sdkConfiguration.isInConsentRegion) {
        _mediation->ShowConsentDialog({this, openPrivacyPage});
    } else {
        openPrivacyPage();
    }
}

AdData AdsManager::AdDataOf(const AdImpression& impression) const {
    return {.revenue = impression.revenue,
            .country_code = _sdkConfiguration.countryCode,
            .network_name = impression.networkName,
            .ad_unit_id = impression.adUnitId,
            .network_placement = impression.networkPlacement,
            .placement = impression.placement,
            .creative_id = impression.creativeId};
}

// An amount too small to report is carried over into the next impression of its kind.
void AdsManager::SendRevenue(const AdImpression& impression) {
    const std::string key = impression.adFormat + impression.networkName + _sdkConfiguration.countryCode;
    // Amounts of 0.00004, 0.00004 and 0.00003 bring the sum to 0.00004, 0.00008 and 0.00011; the
    // third passes the 0.0001 limit, is reported as 0.00011, and the entry is erased.
    const double revenue = _tooSmallRevenuesRR[key] += impression.revenue;
    if (revenue >= kSmallestReportedRevenue) {
        _tooSmallRevenuesRR.erase(key);
        OutsideServices::Get().cloud->LogEvent("ad_impression", {{"ad_platform", _mediation->Name()},
                                                                 {"ad_source", impression.networkName},
                                                                 {"ad_unit_name", impression.adUnitId},
                                                                 {"ad_format", impression.adFormat},
                                                                 {"value", revenue},
                                                                 {"currency", "USD"}});
    }
    // Saved after each impression, reported or not, so that a remainder is there for the next
    // launch to load.
    SavedData().SetDuskFenRevenue(_tooSmallRevenuesRR);
}

} // namespace quietus::pubcore
