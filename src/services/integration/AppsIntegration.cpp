/*
 * Brings up analytics, the play-time and retention indicators and the ads in a fixed order, and
 * keeps the flag that says ads were bought. One state object holds the helper node, the trackers,
 * the receivers of pauses and the flags, and the static methods work on it. Trackers are
 * registered before EventsLogger is connected, and ads come last. The layer counts as ready only
 * when the whole sequence has run.
 */
#include "services/integration/AppsIntegration.h"

#include "core/data/FieldKey.h"
#include "platform/content/Content.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "services/ads/ADSManager.h"
#include "services/ads/VantrelADS.h"
#include "services/analytics/EventsLogger.h"
#include "services/integration/AppsSettings.h"
#include "services/integration/IntegrationHelper.h"
#include "services/integration/LogTracker.h"
#include "services/integration/PlayTimeInfo.h"
#include "services/integration/RetentionInfo.h"
#include "services/trackers/DesignEventsTracker.h"
#include "services/trackers/ReportEventsTracker.h"
#include "services/trackers/VantrelEvents.h"

namespace quietus::apps {
namespace {

struct IntegrationState {
    bool isInited = false;
    Ref<IntegrationHelper> helper;
    std::vector<std::unique_ptr<IEvent>> trackers;
    std::vector<Ref<IApplicationPause>> applicationsPause;
    FieldKey<bool> adsIsBought{"noads", "SDK", false, true};
};

IntegrationState& Integration() {
    return Statics::Get<IntegrationState>();
}

void CreateHelperOnce() {
    // A start that throws for want of settings leaves the helper behind; this test keeps the next
    // attempt from making a second one.
    if (!Integration().helper) {
        const Ref<Node> node = Node::Create("Integrations Helper");
        Scenes::KeepAcrossLoads(*node);
        node->AddComponent<LogTracker>();
        Integration().helper = node->AddComponent<IntegrationHelper>();
    }
}

// Builds the tracker before anything is registered, so a constructor that throws leaves no trace.
// The state owns the tracker, and since the vector holds pointers, the reference given to
// EventsLogger stays valid as more are added.
template <class Tracker, class... Arguments>
Tracker& AddTracker(const Arguments&... arguments) {
    auto owned = std::make_unique<Tracker>(arguments...);
    Tracker& tracker = *owned;
    Integration().trackers.push_back(std::move(owned));
    EventsLogger::PushEvent(tracker);
    return tracker;
}

// Runs an optional step, whose failure must not stop the start-up.
template <class Step>
void TryCatch(bool integrate, LogLevel failureLevel, Step step) {
    try {
        if (integrate) {
            step();
        }
    } catch (const std::exception& error) {
        Log::Write(failureLevel, fmt::format("e, {}", error.what()));
    }
}

void StartTrackers(const AppsSettings& settings) {
    TryCatch(settings.IntegrateDesignAnalytics, LogLevel::Error, [] { AddTracker<DesignEventsTracker>(); });
    TryCatch(settings.IntegrateReportAnalytics, LogLevel::Error, [&] {
        // The tracker is built first, as the argument, so a failure there adds no receiver of
        // pauses.
        Integration().applicationsPause.emplace_back(AddTracker<ReportEventsTracker>(settings.ReportServiceInfo));
    });
    AddTracker<VantrelEvents>();
}

void StartAds(const ADSInfo& ads) {
    // Dereferences the helper, so CreateHelperOnce must have run.
    ADSManager::Initialize(std::make_unique<VantrelADS>(ads.UseBanner, ads.UseInterstitial, ads.UseRewardedVideo),
                           *Integration().helper, ads.ShowInterstitialEvery, ads.UseBannerBackground);
}

} // namespace

void AppsIntegration::AutoInitialize() {
    const Ref<AppsSettings> settings = Content::TryLoad<AppsSettings>(AppSettingsName);
    if (settings->AutoInitialize) {
        Initialize(settings);
    }
}

void AppsIntegration::Initialize() {
    Initialize(Content::TryLoad<AppsSettings>(AppSettingsName));
}

void AppsIntegration::Initialize(const Ref<AppsSettings>& settings) {
    if (IsInited()) {
        return;
    }
    CreateHelperOnce();
    if (!settings) {
        throw NullReferenceError("AppsSettings not found in resource folder!");
    }
    StartTrackers(*settings);

    PlayTimeInfo::Initialize();
    // Has to come before the login event, which would otherwise report day 0 whatever the saved
    // date.
    RetentionInfo::Initialize();
    RetentionInfo::SendLoginEvent();

    EventsLogger::ConnectTracker();
    EventsLogger::CustomEvent("Track:IsConnected");

    // A standard exception from the ads is logged as information only, and the layer still becomes
    // ready.
    TryCatch(settings->IntegrateADS, LogLevel::Info, [&] { StartAds(settings->AdsInfo); });

    Log::Info("The apps is initialized...");
    Integration().isInited = true;
}

bool AppsIntegration::IsInited() {
    return Integration().isInited;
}

void AppsIntegration::OnApplicationPause(bool pause) {
    for (const Ref<IApplicationPause>& receiver : Integration().applicationsPause) {
        if (receiver) {
            receiver->OnApplicationPause(pause);
        }
    }
}

bool AppsIntegration::ADSIsBought() {
    return Integration().adsIsBought.Value();
}

// Changes the flag alone; RemoveADS also switches off the ads already running.
void AppsIntegration::SetADSIsBought(bool bought) {
    Integration().adsIsBought.SetValue(bought);
}

bool AppsIntegration::RemoveADS() {
    // A second call stops here, so the ad switches are touched only on the first purchase.
    if (ADSIsBought()) {
        return false;
    }
    SetADSIsBought(true);
    ADSManager::SetEnableInterstitial(false);
    ADSManager::SetEnableBanner(false);
    ADSManager::DestroyBanner();
    return true;
}

} // namespace quietus::apps
