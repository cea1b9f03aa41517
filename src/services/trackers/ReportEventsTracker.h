#pragma once

#include "platform/object/Object.h"
#include "services/analytics/IEvent.h"

namespace quietus::apps {

struct ReportServiceInfo;

// Turns the bus's events into the named events, sessions and revenue of `IReportAnalytics`. A custom event's path
// becomes a name with nested parameters: "UI:GDPR:Showed" is the event "UI" with {"GDPR":{"Showed":"null"}}.
class ReportEventsTracker final : public Object,
                                  public IStandardEvent,
                                  public IProgressEvent,
                                  public IADRevenueEvent,
                                  public IImpressionEvent,
                                  public IApplicationPause {
public:
    // Activates the service and opens its session.
    explicit ReportEventsTracker(const ReportServiceInfo& info);

    void CustomEvent(const std::string& eventName) override;
    void CustomEvent(const std::string& eventName, const EventValues& values) override;
    void SessionEvent(const std::string& sessionName, SessionStatue statue) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;

    void ProgressStartedEvent(const ProgressStartInfo& info) override;
    void ProgressFailedEvent(const ProgressFailedInfo& info) override;
    void ProgressCompletedEvent(const ProgressCompletedInfo& info) override;
    void MenuOpenedEvent(const MenuProgressOpenInfo& info) override;
    void MenuClosedEvent(const MenuProgressCloseInfo& info) override;

    void AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                           EventADSResult result) override;
    void ADRevenueEvent(const DataRevenue& data) override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    bool _actualPauseStatus = false;
};

} // namespace quietus::apps
