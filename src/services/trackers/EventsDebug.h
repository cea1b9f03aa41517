#pragma once

#include "platform/object/Object.h"
#include "services/analytics/IEvent.h"

namespace quietus::apps {

// A tracker that writes each event to the log. Push one onto the bus while developing.
class EventsDebug final : public Object, public IStandardEvent, public IProgressEvent {
public:
    EventsDebug();

    void CustomEvent(const std::string& eventName) override;
    void CustomEvent(const std::string& eventName, const EventValues& values) override;
    void SessionEvent(const std::string& sessionName, SessionStatue statue) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;

    void ProgressStartedEvent(const ProgressStartInfo& info) override;
    void ProgressFailedEvent(const ProgressFailedInfo& info) override;
    void ProgressCompletedEvent(const ProgressCompletedInfo& info) override;
    void MenuOpenedEvent(const MenuProgressOpenInfo& info) override;
    void MenuClosedEvent(const MenuProgressCloseInfo& info) override;

    // The bus does not send these two.
    static void AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                                  EventADSResult result);
    static void AdEvent(AdType adType, const std::string& placement);
};

} // namespace quietus::apps
