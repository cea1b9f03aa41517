/*
 * Hands analytics events to the registered trackers. `PushEvent` appends to one shared list, and
 * the other methods walk it through `ForEach`, which picks the receivers by interface and event
 * type. Nothing is queued: an event sent before a tracker is pushed never reaches that tracker. So
 * push the trackers first, then call `ConnectTracker`, then send events.
 */
#include "services/analytics/EventsLogger.h"

#include "platform/object/Statics.h"

#include <ranges>
#include <vector>

namespace quietus::apps {
namespace {

struct TrackerStack {
    std::vector<Ref<IEvent>> trackers;
};

// Skips a tracker that lacks the interface or has another type. With A, B and C pushed in that
// order and B lacking the interface, C is called and then A. An action must not call `PushEvent`,
// because growing the vector would invalidate the iterators of this loop.
template <class Interface, class Action>
void ForEach(EventType type, Action action) {
    for (const Ref<IEvent>& entry : std::views::reverse(Statics::Get<TrackerStack>().trackers)) {
        const Ref<Interface> tracker = entry.As<Interface>();
        if (tracker && tracker->GetEventType() == type) {
            action(*tracker);
        }
    }
}

} // namespace

// Null is refused here, at registration. Duplicates are not filtered: a tracker pushed twice gets
// each event twice.
void EventsLogger::PushEvent(const Ref<IEvent>& tracker) {
    if (!tracker) {
        throw std::invalid_argument("The event object has a null value!...");
    }
    Statics::Get<TrackerStack>().trackers.push_back(tracker);
}

// Reaches only trackers of type `Main` that implement `ITracker`. Each call connects all of them
// again, including those connected before.
void EventsLogger::ConnectTracker() {
    ForEach<ITracker>(EventType::Main, [](auto& tracker) { tracker.Connect(); });
}

void EventsLogger::CustomEvent(const std::string& eventName, EventType type) {
    ForEach<IStandardEvent>(type, [&](auto& tracker) { tracker.CustomEvent(eventName); });
}

void EventsLogger::CustomEvent(const std::string& eventName, const EventValues& values, EventType type) {
    ForEach<IStandardEvent>(type, [&](auto& tracker) { tracker.CustomEvent(eventName, values); });
}

void EventsLogger::SessionEvent(const std::string& sessionName, SessionStatue statue, EventType type) {
    ForEach<IStandardEvent>(type, [&](auto& tracker) { tracker.SessionEvent(sessionName, statue); });
}

void EventsLogger::ErrorEvent(ErrorSeverity severity, const std::string& message, EventType type) {
    ForEach<IStandardEvent>(type, [&](auto& tracker) { tracker.ErrorEvent(severity, message); });
}

// The tracker gets the struct itself, and can call `ToDictionary` if it wants key and value pairs.
void EventsLogger::ProgressStartEvent(const ProgressStartInfo& info, EventType type) {
    ForEach<IProgressEvent>(type, [&](auto& tracker) { tracker.ProgressStartedEvent(info); });
}

void EventsLogger::ProgressFailedEvent(const ProgressFailedInfo& info, EventType type) {
    ForEach<IProgressEvent>(type, [&](auto& tracker) { tracker.ProgressFailedEvent(info); });
}

void EventsLogger::ProgressCompletedEvent(const ProgressCompletedInfo& info, EventType type) {
    ForEach<IProgressEvent>(type, [&](auto& tracker) { tracker.ProgressCompletedEvent(info); });
}

// Menu events share `IProgressEvent` with the level events, so a tracker of one kind has to
// implement both.
void EventsLogger::ProgressMenuOpenEvent(const MenuProgressOpenInfo& info, EventType type) {
    ForEach<IProgressEvent>(type, [&](auto& tracker) { tracker.MenuOpenedEvent(info); });
}

void EventsLogger::ProgressMenuCloseEvent(const MenuProgressCloseInfo& info, EventType type) {
    ForEach<IProgressEvent>(type, [&](auto& tracker) { tracker.MenuClosedEvent(info); });
}

void EventsLogger::ADRevenueEvent(const DataRevenue& data, EventType type) {
    ForEach<IADRevenueEvent>(type, [&](auto& tracker) { tracker.ADRevenueEvent(data); });
}

// `ADSProvider::Report` leaves `type` at its default, so the providers' events go to `Main`
// trackers.
void EventsLogger::AdEvent(EventADSName name, AdType adType, const std::string& placement, EventADSResult result,
                           EventType type) {
    ForEach<IImpressionEvent>(type, [&](auto& tracker) { tracker.AdImpressionEvent(name, adType, placement, result); });
}

} // namespace quietus::apps
