/*
 * Translates bus events into calls on the design analytics service, which is looked up in
 * `OutsideServices` for each call. Level and menu events become progression statuses on a
 * "Level_N" key, while session, timing and ad outcomes become colon-separated names that pass
 * through the one-argument `CustomEvent`. The constructor initializes the service, so an instance
 * must exist before its events mean anything to it.
 */
#include "services/trackers/DesignEventsTracker.h"

#include "platform/object/EnumNames.h"
#include "services/outside/OutsideServices.h"

#include <fmt/core.h>

namespace quietus::apps {
namespace {

using Progression = IDesignAnalytics::Progression;

IDesignAnalytics& DesignService() {
    return *OutsideServices::Get().design;
}

void SendProgression(Progression status, int level) {
    DesignService().ProgressionEvent(status, fmt::format("Level_{}", level));
}

IDesignAnalytics::AdKind AdKindOf(AdType type) {
    switch (type) {
    case AdType::rewarded: return IDesignAnalytics::AdKind::RewardedVideo;
    case AdType::interstitial: return IDesignAnalytics::AdKind::Interstitial;
    }
    // Reached only by a value outside the two cases, since both of them return.
    return IDesignAnalytics::AdKind::Undefined;
}

} // namespace

DesignEventsTracker::DesignEventsTracker() {
    DesignService().Initialize();
}

void DesignEventsTracker::CustomEvent(const std::string& eventName) {
    // The empty braces pick the two-argument overload, so name-only events end in the same
    // `DesignEvent` call.
    CustomEvent(eventName, {});
}

void DesignEventsTracker::CustomEvent(const std::string& eventName, const EventValues& values) {
    DesignService().DesignEvent(eventName, values);
}

void DesignEventsTracker::SessionEvent(const std::string& sessionName, SessionStatue statue) {
    CustomEvent(fmt::format("{}:{}", sessionName, EnumName(statue)));
}

void DesignEventsTracker::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    using Severity = IDesignAnalytics::Severity; // numbered as ours are
    // The conversion goes by number, so both enums must keep the same order. A number that
    // `Severity` lacks becomes `Undefined`.
    DesignService().ErrorEvent(EnumFromNumber<Severity>(static_cast<int>(severity)).value_or(Severity::Undefined),
                               message);
}

void DesignEventsTracker::ProgressStartedEvent(const ProgressStartInfo& info) {
    SendProgression(Progression::Start, info.PlayerLevel);
}

void DesignEventsTracker::ProgressFailedEvent(const ProgressFailedInfo& info) {
    SendProgression(Progression::Fail, info.PlayerLevel);
    // The detail is the last part of the name, not a value: failing level 7 with a time of 42
    // sends "LevelDesign:Time:FailedLevel_7:42".
    CustomEvent(fmt::format("LevelDesign:ReasonFail:Level_{}:{}", info.PlayerLevel, info.Reason));
    CustomEvent(fmt::format("LevelDesign:Time:FailedLevel_{}:{}", info.PlayerLevel, info.Time));
}

void DesignEventsTracker::ProgressCompletedEvent(const ProgressCompletedInfo& info) {
    SendProgression(Progression::Complete, info.PlayerLevel);
    CustomEvent(fmt::format("LevelDesign:Time:CompletedLevel_{}:{}", info.PlayerLevel, info.Time));
}

void DesignEventsTracker::MenuOpenedEvent(const MenuProgressOpenInfo& info) {
    // A menu uses the same key as a level: opening it at level 7 sends `Start` for "Level_7", just
    // as `ProgressStartedEvent` does.
    SendProgression(Progression::Start, info.PlayerLevel);
}

void DesignEventsTracker::MenuClosedEvent(const MenuProgressCloseInfo& info) {
    SendProgression(Progression::Complete, info.PlayerLevel);
}

void DesignEventsTracker::AdImpressionEvent(EventADSName, AdType adType, const std::string& placement,
                                            EventADSResult result) {
    switch (result) {
    case EventADSResult::not_available: CustomEvent("ad_not_available:" + placement + ":Started"); break;
    case EventADSResult::start:
        // Only a start also reaches the service's ad call; the other results are design events
        // alone.
        DesignService().AdShown(AdKindOf(adType), "standard", placement);
        CustomEvent("ad:" + placement + ":Started");
        break;
    case EventADSResult::clicked: CustomEvent("ad_clicked:" + placement + ":Watched"); break;
    case EventADSResult::fail: CustomEvent("ad_failed:" + placement); break;
    case EventADSResult::watched: CustomEvent("ad:" + placement + ":Watched"); break;
    // These two results send nothing.
    case EventADSResult::success:
    case EventADSResult::cancel: break;
    }
}

} // namespace quietus::apps
