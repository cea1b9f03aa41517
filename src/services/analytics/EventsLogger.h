#pragma once

#include "platform/object/Ref.h"
#include "services/analytics/IEvent.h"

#include <string>

namespace quietus::apps {

// The analytics bus. Each event goes at once to every tracker that understands it, the newest tracker first. What a
// tracker throws reaches the sender, and the trackers after it miss that event.
//
// A custom event's name is a path such as "UI:Skin:Unlock:Agent". It is never empty and has no colon at either end.
class EventsLogger {
public:
    // The bus does not own its trackers.
    static void PushEvent(const Ref<IEvent>& tracker);
    static void ConnectTracker();

    static void CustomEvent(const std::string& eventName, EventType type = EventType::Main);
    static void CustomEvent(const std::string& eventName, const EventValues& values, EventType type = EventType::Main);
    static void SessionEvent(const std::string& sessionName, SessionStatue statue, EventType type = EventType::Main);
    static void ErrorEvent(ErrorSeverity severity, const std::string& message, EventType type = EventType::Main);

    static void ProgressStartEvent(const ProgressStartInfo& info, EventType type = EventType::Main);
    static void ProgressFailedEvent(const ProgressFailedInfo& info, EventType type = EventType::Main);
    static void ProgressCompletedEvent(const ProgressCompletedInfo& info, EventType type = EventType::Main);
    static void ProgressMenuOpenEvent(const MenuProgressOpenInfo& info, EventType type = EventType::Main);
    static void ProgressMenuCloseEvent(const MenuProgressCloseInfo& info, EventType type = EventType::Main);

    static void ADRevenueEvent(const DataRevenue& data, EventType type = EventType::Main);
    static void AdEvent(EventADSName name, AdType adType, const std::string& placement, EventADSResult result,
                        EventType type = EventType::Main);
};

} // namespace quietus::apps
