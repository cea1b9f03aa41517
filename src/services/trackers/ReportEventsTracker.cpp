/*
 * Reports bus events to the analytics service by two routes. Custom and session events are only
 * reported, while errors, progress, menus and ad impressions go through `ReportAtOnce`, which also
 * asks the service to send its buffer. Construction activates the service and opens the session,
 * and later pause changes suspend and resume that session.
 */
#include "services/trackers/ReportEventsTracker.h"

#include "platform/net/Network.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Log.h"
#include "services/integration/AppsSettings.h"
#include "services/outside/OutsideServices.h"

namespace quietus::apps {
namespace {

IReportAnalytics& ReportService() {
    return *OutsideServices::Get().report;
}

void ReportAtOnce(const std::string& name, const EventValues& values) {
    ReportService().ReportEvent(name, values);
    ReportService().SendEventsBuffer();
}

// "a:b" gives {"a":{"b":"null"}}.
Json NestedParameters(std::string_view path) {
    // Each call takes one segment as a key and recurses on the rest. With no colon left, `substr`
    // up to `npos` takes the whole remainder, and its value is the text "null", not a JSON null.
    const std::size_t colon = path.find(':');
    Json inner = colon == std::string_view::npos ? Json("null") : NestedParameters(path.substr(colon + 1));
    return Json::MakeObject({{std::string(path.substr(0, colon)), std::move(inner)}});
}

} // namespace

ReportEventsTracker::ReportEventsTracker(const ReportServiceInfo& info) {
    if (info.LocationTracking) {
        ReportService().StartLocationService();
    }
    ReportService().Activate({.apiKey = info.ApiKey,
                              .sessionTimeoutSeconds = info.SessionTimeoutSec,
                              .logs = info.Logs,
                              .firstActivationAsUpdate = info.FirstRunIsUpdate,
                              .sendStatistics = info.SendStatistics,
                              .locationTracking = info.LocationTracking});
    if (info.ExceptionsReporting) {
        // Listens to the log as a whole, so exceptions logged by other code are reported too.
        // Entries of other levels are passed over.
        Log::OnEntry().Connect(this, [](const LogEntry& entry) {
            if (entry.level == LogLevel::Exception) {
                ReportService().ReportError(entry.message);
            }
        });
    }
    // Opened here because `_actualPauseStatus` starts as false: a first call of
    // `OnApplicationPause(false)` counts as no change and would not open it.
    ReportService().ResumeSession();
}

void ReportEventsTracker::OnApplicationPause(bool pauseStatus) {
    // `exchange` stores the new status and gives back the old one, so a repeated status returns
    // here and pause and resume calls alternate.
    if (std::exchange(_actualPauseStatus, pauseStatus) == pauseStatus) {
        return;
    }
    if (pauseStatus) {
        ReportService().PauseSession();
    } else {
        ReportService().ResumeSession();
    }
}

void ReportEventsTracker::CustomEvent(const std::string& eventName) {
    if (eventName.empty()) {
        throw std::invalid_argument("The string eventName has a an empty value!...");
    }
    // A colon at either end would leave an empty name: ":a" would report an event called "", and
    // "a:" would nest an empty key.
    if (eventName.starts_with(':') || eventName.ends_with(':')) {
        throw std::invalid_argument("Ivalide format the ':' should be not the first or last on the eventName!...");
    }
    const std::size_t colon = eventName.find(':');
    ReportService().ReportEvent(eventName.substr(0, colon),
                                colon == std::string::npos ? Json() : NestedParameters(eventName.substr(colon + 1)));
}

void ReportEventsTracker::CustomEvent(const std::string& eventName, const EventValues& values) {
    // The name is not split here: "a:b" stays whole, since the parameters are already given by the
    // values.
    ReportService().ReportEvent(eventName, values);
}

void ReportEventsTracker::SessionEvent(const std::string& sessionName, SessionStatue statue) {
    // The prefix gathers sessions under one event: "Shop" with a statue named Completed is
    // reported as "Session" with {"Shop":{"Completed":"null"}}.
    CustomEvent(fmt::format("Session:{}:{}", sessionName, EnumName(statue)));
}

void ReportEventsTracker::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    ReportAtOnce("error_events", {{"error_severity", EnumName(severity)}, {"message", message}});
}

void ReportEventsTracker::ProgressStartedEvent(const ProgressStartInfo& info) {
    ReportAtOnce("level_start", info.ToDictionary());
}

void ReportEventsTracker::ProgressFailedEvent(const ProgressFailedInfo& info) {
    ReportAtOnce("level_failed", info.ToDictionary());
}

void ReportEventsTracker::ProgressCompletedEvent(const ProgressCompletedInfo& info) {
    ReportAtOnce("level_finish", info.ToDictionary());
}

void ReportEventsTracker::MenuOpenedEvent(const MenuProgressOpenInfo& info) {
    ReportAtOnce("menu_open", info.ToDictionary());
}

void ReportEventsTracker::MenuClosedEvent(const MenuProgressCloseInfo& info) {
    ReportAtOnce("menu_close", info.ToDictionary());
}

void ReportEventsTracker::AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                                            EventADSResult result) {
    // Read when the event is reported, and sent as the number 1 or 0.
    const bool isConnected = Network::Reachability() != NetworkReachability::NotReachable;
    ReportAtOnce(EnumName(eventADSName), {{"ad_type", EnumName(adType)},
                                          {"placement", placement},
                                          {"result", EnumName(result)},
                                          {"connection", isConnected ? 1 : 0}});
}

void ReportEventsTracker::ADRevenueEvent(const DataRevenue& data) {
    // A failed revenue report must not reach the sender of the event, so a standard exception
    // becomes an error event. It takes the two-argument `CustomEvent`, which does not ask for the
    // buffer to be sent.
    try {
        ReportService().ReportAdRevenue(data.Revenue, "USD", data.AdUnit, data.Placement);
    } catch (const std::exception& error) {
        CustomEvent("error_events", {{"error_severity", "error"}, {"message", error.what()}});
    }
}

} // namespace quietus::apps
