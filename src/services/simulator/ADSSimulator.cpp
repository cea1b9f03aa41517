/*
 * Plays the part of an ad provider with windows drawn on the surface. Each kind of ad has a loaded
 * flag, which starts equal to whether the kind is in use. Showing a full-screen ad stores the
 * caller's callbacks, clears the flag and opens the window; a button in it then hides the window,
 * runs the matching callback and loads the next ad. The windows are built once in the constructor,
 * and their buttons read the callbacks only when pressed.
 */
#include "services/simulator/ADSSimulator.h"

#include "platform/device/Surface.h"
#include "platform/object/Log.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/EventsLogger.h"
#include "services/integration/Exceptions.h"
#include "services/outside/OutsideServices.h"
#include "services/simulator/GUIView.h"

namespace quietus::apps {
namespace {

// The simulator is laid out on the reference canvas, from the top left, and stretched to the surface.
constexpr Vec2 kSheet = Canvas::kReferenceSize;
constexpr float kSimulatedBannerHeight = 80.f;

// Each axis is scaled by itself: on a surface twice the reference width but of equal height, x 20
// becomes 40 and y 20 stays 20.
Rect OnSurface(Vec2 corner, Vec2 size) {
    const Vec2 scaling = Surface::Size() / kSheet;
    return Rect::FromSize(corner * scaling, size * scaling);
}

Ref<Node> NodeWithBox(std::string name, std::string label, const Rect& area) {
    Ref<Node> node = Node::Create(std::move(name));
    node->AddComponent<GUIBox>()->Initialize(std::move(label), area);
    return node;
}

// Sends the same fixed event for each showing, whatever the kind or placement of the ad.
void ReportSimulatedRevenue() {
    EventsLogger::ADRevenueEvent({"simulator", "a", "a", "a", "a", "USD", 69.});
}

} // namespace

ADSSimulator::ADSSimulator(std::string_view key, bool useBanner, bool useInterstitial, bool useRewardedVideo)
    : ADSProvider(useBanner, useInterstitial, useRewardedVideo),
      _bannerIsLoaded(useBanner),
      _interstitialIsLoaded(useInterstitial),
      _rewardedVideoIsLoaded(useRewardedVideo) {
    if (key.empty()) {
        throw ArgumentEmptryOrNullException();
    }
    // Only the masked form of the key reaches the log.
    Log::Info("The ADS is intialized with key: {}", MaskedKey(key));
    CreateBanner();
    CreateFullScreenWindows();
}

void ADSSimulator::CreateBanner() {
    // Does nothing while a banner window exists, so it is needed again only after DestroyBanner.
    if (!_bannerWindow) {
        const Rect area = OnSurface({0.f, kSheet.y - kSimulatedBannerHeight}, {kSheet.x, kSimulatedBannerHeight});
        _bannerWindow.emplace(NodeWithBox("Banner", "Banner", area));
    }
}

void ADSSimulator::CreateFullScreenWindows() {
    const Rect screen = OnSurface(Vec2(0.f), kSheet);
    // Starting 120 from the right edge with a width of 100 leaves a margin of 20. The fail button
    // starts at 240 and ends at 140, which leaves a gap of 20 between the two.
    const Rect close = OnSurface({kSheet.x - 120.f, 20.f}, {100.f, 100.f});
    const Rect fail = OnSurface({kSheet.x - 240.f, 20.f}, {100.f, 100.f});
    const Rect complete = OnSurface({kSheet.x / 2.f - 75.f, 20.f}, {250.f, 100.f});

    Window& interstitial = _interstitialWindow.emplace(NodeWithBox("Interstitial", "", screen));
    interstitial.AddButton("X", close, {this, [this] { EndInterstitial(_interstitial.onClosed); }});
    interstitial.AddButton("!", fail, {this, [this] { EndInterstitial(_interstitial.onFailed); }});

    Window& video = _rewardsVideoWindow.emplace(NodeWithBox("RewardsVideo", "", screen));
    video.AddButton("X", close, {this, [this] { EndRewardedVideo(_rewardedVideo.onClosed, EventADSResult::fail); }});
    video.AddButton("!", fail, {this, [this] { EndRewardedVideo(_rewardedVideo.onFailed, EventADSResult::fail); }});
    video.AddButton("Completed", complete,
                    {this, [this] { EndRewardedVideo(_rewardedVideo.onCompleted, EventADSResult::watched); }});
}

void ADSSimulator::SetUseBanner(bool use) {
    // The use flag has to change first, because LoadBanner reads it. Switching off leaves the
    // loaded flag as it was, since loading only ever adds to it.
    ADSProvider::SetUseBanner(use);
    LoadBanner();
}

void ADSSimulator::SetUseInterstitial(bool use) {
    ADSProvider::SetUseInterstitial(use);
    LoadInterstitial();
}

void ADSSimulator::SetUseRewardedVideo(bool use) {
    ADSProvider::SetUseRewardedVideo(use);
    LoadRewardedVideo();
}

void ADSSimulator::DisplayBanner() {
    // DestroyBanner may have removed the window. Unlike a full-screen ad, a banner does not use up
    // its loaded flag, so it can be shown again without loading.
    if (_bannerIsLoaded && _bannerWindow) {
        _bannerWindow->ShowWindow("");
        ReportSimulatedRevenue();
    }
}

void ADSSimulator::HideBanner() {
    if (_bannerWindow) {
        _bannerWindow->HideWindow();
    }
}

bool ADSSimulator::ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) {
    // A refusal is told by the return value alone; none of the callbacks run.
    if (!IsInterstitialAvailable()) {
        return false;
    }
    _adPlacement = placementName;
    // The first slot is for completion, which an interstitial does not have.
    _interstitial = {nullptr, std::move(onClose), std::move(onFailed)};
    _interstitialIsLoaded = false;
    Report(EventADSName::video_ads_watch, AdType::interstitial, EventADSResult::start);
    _interstitialWindow->ShowWindow(placementName);
    ReportSimulatedRevenue();
    return true;
}

bool ADSSimulator::ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                                     Callback<> onFailed) {
    if (!IsRewardedVideoAvailable()) {
        return false;
    }
    // Kept for EndRewardedVideo, which reports the result under the same placement.
    _adPlacement = placementName;
    _rewardedVideo = {std::move(onCompleted), std::move(onClose), std::move(onFailed)};
    _rewardedVideoIsLoaded = false;
    Report(EventADSName::video_ads_watch, AdType::rewarded, EventADSResult::clicked);
    _rewardsVideoWindow->ShowWindow(placementName);
    ReportSimulatedRevenue();
    return true;
}

void ADSSimulator::EndInterstitial(const Callback<>& outcome) {
    _interstitialWindow->HideWindow();
    outcome();
    // Loaded only after the callback returns. `outcome` refers into _interstitial, which a new
    // showing would overwrite, and until the flag is set again ShowInterstitial refuses.
    LoadInterstitial();
}

void ADSSimulator::EndRewardedVideo(const Callback<>& outcome, EventADSResult result) {
    const std::string placement = _adPlacement; // the callback may ask for another ad
    _rewardsVideoWindow->HideWindow();
    outcome();
    EventsLogger::AdEvent(EventADSName::video_ads_watch, AdType::rewarded, placement, result);
    // Comes last for the same reason as with the interstitial: the running callback lives in
    // _rewardedVideo.
    LoadRewardedVideo();
}

} // namespace quietus::apps
