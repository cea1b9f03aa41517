/*
 * Formats events as single log lines, with enum values written as their names. Custom and session
 * names pass through `WithSlashes` first, and level and menu lines share `LogProgress` where the
 * level number is all they carry. Nothing is stored between events.
 */
#include "services/trackers/EventsDebug.h"

#include "platform/object/EnumNames.h"
#include "platform/object/Log.h"
#include "services/analytics/Debuger.h"

#include <algorithm>

namespace quietus::apps {
namespace {

// Takes a copy, so the caller's string keeps its colons: "UI:GDPR:Showed" is logged as
// "UI/GDPR/Showed".
std::string WithSlashes(std::string name) {
    std::ranges::replace(name, ':', '/');
    return name;
}

void LogProgress(std::string_view status, int level) {
    Log::Info("Progress-Event, ProgressionStatus: {}, progression: {}", status, level);
}

} // namespace

EventsDebug::EventsDebug() {
    Debuger::Log("Events is initialized");
}

void EventsDebug::CustomEvent(const std::string& eventName) {
    Log::Info("Design-Event, Event name: {}", WithSlashes(eventName));
}

void EventsDebug::CustomEvent(const std::string& eventName, const EventValues& values) {
    // The values go through `Json` to become one piece of text for the log line.
    Log::Info("Design-Event, Event name: {}, values: {}", WithSlashes(eventName), Json(values).Dump());
}

void EventsDebug::SessionEvent(const std::string& sessionName, SessionStatue statue) {
    Log::Info("Session-Event, session name: {}, statue: {}", WithSlashes(sessionName), EnumName(statue));
}

void EventsDebug::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    // The message is logged as it came; colons are replaced only in event and session names.
    Log::Info("Error-Event, Severity: {}, message: {}", EnumName(severity), message);
}

void EventsDebug::ProgressStartedEvent(const ProgressStartInfo& info) {
    LogProgress("Started", info.PlayerLevel);
}

void EventsDebug::ProgressFailedEvent(const ProgressFailedInfo& info) {
    // Written out here because `LogProgress` has no place for the reason.
    Log::Info("Progress-Event, ProgressionStatus: Failed, progression: {}, Reason: {}", info.PlayerLevel, info.Reason);
}

void EventsDebug::ProgressCompletedEvent(const ProgressCompletedInfo& info) {
    LogProgress("Completed", info.PlayerLevel);
}

void EventsDebug::MenuOpenedEvent(const MenuProgressOpenInfo& info) {
    LogProgress("Started", info.PlayerLevel);
}

void EventsDebug::MenuClosedEvent(const MenuProgressCloseInfo& info) {
    LogProgress("Started", info.PlayerLevel);
}

// Static, and the class does not implement `IImpressionEvent`, so this runs only when called by
// name.
void EventsDebug::AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                                    EventADSResult result) {
    Log::Info("Ad-Event, eventADSName: {}, adType: {}, placement: {}, result: {}", EnumName(eventADSName),
              EnumName(adType), placement, EnumName(result));
}

void EventsDebug::AdEvent(AdType adType, const std::string& placement) {
    Log::Info("Ads-Event, Type: {}, Placement: {}", EnumName(adType), placement);
}

} // namespace quietus::apps
