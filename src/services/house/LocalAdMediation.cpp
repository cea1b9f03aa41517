/*
 * Serves the game's tips as interstitials, rewarded videos and banners, and raises the signals a
 * real network would. Full-screen ads queue their callbacks through Post, and OnFrame delivers
 * them in the order they were queued; the banner runs on a countdown in the same frame step and
 * raises its signals directly. The two full-screen formats share one screen, so the pointer to the
 * ad on show keeps either from opening over the other. All formats draw on one tip counter.
 */
#include "services/house/LocalAdMediation.h"

#include "platform/content/Describe.h"
#include "platform/object/Halt.h"
#include "platform/object/Log.h"
#include "platform/time/Calendar.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "services/house/HouseDialogs.h"

namespace quietus {

void LocalAdMediation::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _tips, _countryCode, _isInConsentRegion, _screen, _banner, _consentDialog, _debugger);
    fields.Needs(_tips, 1); // each house ad shows the next
    fields.MayBeEmpty(_consentDialog);
}

void LocalAdMediation::OnCreate() {
    _tipsShown =
        static_cast<std::size_t>(Calendar::Now().Ticks() / TimeSpan::kTicksPerMinute); // a new first tip each run
    _banner->OnTapped().Connect(this, [this] { _bannerAds.OnClicked.Raise(); });
    _screen->Card().OnTapped().Connect(this, [this] { PostToShowing(&IFullScreenAds::OnClicked); });
    _screen->OnWatched.Connect(this, [this] {
        if (_showing->GetFormat().isRewarded) {
            PostToShowing(&IFullScreenAds::OnRewardReceived);
        }
    });
    // The ad counts as showing until this delivery runs. The pointer is cleared before OnHidden is
    // raised, so a listener may show the next ad from inside its handler.
    _screen->OnClosed.Connect(this, [this] { Post([this] { std::exchange(_showing, nullptr)->OnHidden.Raise(); }); });
}

void LocalAdMediation::OnFrame() {
    // The queue is emptied before the callbacks run. One that posts again fills the new queue,
    // which waits for the next frame, and the loop never walks a vector that is growing.
    for (const std::function<void()>& delivery : std::exchange(_deliveries, {})) {
        GuardedHalting("an ad callback", delivery);
    }
    _bannerAds.Tick();
}

// Takes the ad now, not at delivery, when a close queued earlier may have cleared the pointer.
void LocalAdMediation::PostToShowing(Signal<> IFullScreenAds::*signal) {
    Post([ads = _showing, signal] { (ads->*signal).Raise(); });
}

void LocalAdMediation::Start(const MediationOptions& options) {
    _isVerbose = options.verboseLogging;
    Post([this] { OnReady.Raise({.countryCode = _countryCode, .isInConsentRegion = _isInConsentRegion}); });
}

void LocalAdMediation::ShowConsentDialog(Callback<> onError) {
    if (_consentDialog) {
        _consentDialog->GetNode().SetActive(true);
    } else {
        Post(std::move(onError));
    }
}

void LocalAdMediation::ShowDebugger() {
    _debugger->Open(*this);
}

const HouseTip& LocalAdMediation::NextTip() {
    // With 3 tips and a counter of 7 this gives index 1, then 2, then 0. The lower bound of 1
    // avoids a division by zero on an empty list, where at() then throws.
    return _tips.at(_tipsShown++ % std::max<std::size_t>(_tips.size(), 1));
}

AdImpression LocalAdMediation::Impression(const Format& format, const std::string& adUnitId,
                                          const HouseTip& tip) const {
    if (_isVerbose) {
        Log::Info("[House ads] {} shows \"{}\"", format.name, tip.title);
    }
    return {.revenue = format.revenue,
            .adFormat = format.name,
            .adUnitId = adUnitId,
            .networkName = "House",
            .networkPlacement = "tips",
            .placement = "",
            .creativeId = tip.title};
}

void LocalAdMediation::FullScreenAds::Load(const std::string&) {
    _service.Post([this] {
        // Set before the signal, so that a listener of OnLoaded already finds the ad ready. The
        // supply is read at delivery, so a change made after Load still counts.
        _isRequested = true;
        (_service._supply == AdSupply::Empty ? OnLoadFailed : OnLoaded).Raise();
    });
}

bool LocalAdMediation::FullScreenAds::IsReady(const std::string&) const {
    return _isRequested && _service._supply != AdSupply::Empty && !_service._showing;
}

void LocalAdMediation::FullScreenAds::Show(const std::string& adUnitId) {
    // Must be worked out before the request is used up below. Under Fail the ad is ready but
    // cannot display, so Show ends in OnDisplayFailed, and a new Load is needed either way.
    const bool canDisplay = IsReady(adUnitId) && _service._supply == AdSupply::Fill;
    _isRequested = false;
    if (!canDisplay) {
        _service.Post([this] { OnDisplayFailed.Raise(); });
        return;
    }
    const HouseTip& tip = _service.NextTip();
    _service._showing = this;
    _service._screen->Open(tip, _format.seconds, _format.isRewarded);
    _service.Post([this] { OnDisplayed.Raise(); });
    _service.Post([this, paid = _service.Impression(_format, adUnitId, tip)] { OnRevenuePaid.Raise(paid); });
}

void LocalAdMediation::BannerAds::Create(const std::string& adUnitId, const BannerOptions& options) {
    _adUnitId = adUnitId;
    _placement = options.placement;
    const bool isAtTop = options.position == BannerPosition::TopCenter;
    RectTransform::Of(_service._banner->GetNode()).SetAnchors(isAtTop ? Anchor::TopWide : Anchor::BottomWide);
}

void LocalAdMediation::BannerAds::SetVisible(bool visible) {
    _service._banner->GetNode().SetActive(visible);
}

void LocalAdMediation::BannerAds::Tick() {
    if (!_service._banner->GetNode().IsActive()) {
        return;
    }
    // Only time on screen counts: a banner hidden with 12 seconds left still has 12 when it
    // returns. The count starts at zero, so the first visible frame brings a tip at once.
    _secondsLeft -= Time::UnscaledDeltaTime();
    if (_secondsLeft > 0.f) {
        return;
    }
    _secondsLeft = kBannerFormat.seconds;
    const HouseTip& tip = _service.NextTip();
    _service._banner->Show(tip);
    AdImpression paid = _service.Impression(kBannerFormat, _adUnitId, tip);
    paid.placement = _placement;
    OnLoaded.Raise();
    OnRevenuePaid.Raise(paid);
}

} // namespace quietus
