/*
 * Declares a tracker that listens through three bus interfaces and passes what it hears to one
 * analytics service. It has no fields of its own, so no handler depends on what an earlier event
 * left behind in the object.
 */
#pragma once

#include "platform/object/Object.h"
#include "services/analytics/IEvent.h"

namespace quietus::apps {

// Turns the bus's events into the design, progression, error and ad events of `IDesignAnalytics`.
class DesignEventsTracker final : public Object, public IStandardEvent, public IProgressEvent, public IImpressionEvent {
public:
    // Starts the service.
    DesignEventsTracker();

    void CustomEvent(const std::string& eventName) override;
    void CustomEvent(const std::string& eventName, const EventValues& values) override;
    void SessionEvent(const std::string& sessionName, SessionStatue statue) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;

    void ProgressStartedEvent(const ProgressStartInfo& info) override;
    void ProgressFailedEvent(const ProgressFailedInfo& info) override;
    void ProgressCompletedEvent(const ProgressCompletedInfo& info) override;
    void MenuOpenedEvent(const MenuProgressOpenInfo& info) override;
    void MenuClosedEvent(const MenuProgressCloseInfo& info) override;

    // The event's name argument is not used: what is sent depends on the result and the placement,
    // and the ad type matters only for a start.
    void AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                           EventADSResult result) override;
};

} // namespace quietus::apps
