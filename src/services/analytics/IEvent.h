// The interfaces of an analytics tracker, one for each kind of event, and what those events carry. Enumerators are
// spelt as the analytics services receive them.
#pragma once

#include "services/analytics/ProgressInfo.h"

#include <string>

namespace quietus::apps {

// Trackers and events both default to `Main`. An event sent as `Non` arrives only at a tracker
// that overrides `GetEventType` to return `Non`.
enum class EventType { Non, Main };
enum class SessionStatue { Started, Completed };
// The values are explicit and have gaps, so they don't suit an array index.
enum class AdType { rewarded = 2, interstitial = 4 };
enum class EventADSName { video_ads_available, video_ads_started, video_ads_watch };
enum class EventADSResult { not_available, success, start, clicked, fail, watched, cancel };
// `Assert` is a second name for `Critical`, both being 5, so a `switch` can't have a case for
// each.
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical, Assert = Critical };

// One paid ad impression.
struct DataRevenue {
    std::string Platform;
    std::string AdNetwork;
    std::string InstanceId;
    std::string Placement;
    std::string AdUnit;
    std::string Currency;
    double Revenue = 0.;
};

// The bus stores its trackers as this type and finds their other interfaces by conversion.
class IEvent {
public:
    virtual ~IEvent() = default;

    // A tracker receives only the events that are sent with its type.
    virtual EventType GetEventType() const { return EventType::Main; }
};

// The base is virtual here and in the other tracker interfaces, so a class that implements several
// of them has a single `IEvent` part and one `GetEventType`.
class IStandardEvent : public virtual IEvent {
public:
    virtual void CustomEvent(const std::string& eventName) = 0;
    // A class that overrides only one of the two `CustomEvent` overloads stays abstract.
    virtual void CustomEvent(const std::string& eventName, const EventValues& values) = 0;
    virtual void SessionEvent(const std::string& sessionName, SessionStatue statue) = 0;
    virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

class IProgressEvent : public virtual IEvent {
public:
    virtual void ProgressStartedEvent(const ProgressStartInfo& info) = 0;
    virtual void ProgressFailedEvent(const ProgressFailedInfo& info) = 0;
    virtual void ProgressCompletedEvent(const ProgressCompletedInfo& info) = 0;
    virtual void MenuOpenedEvent(const MenuProgressOpenInfo& info) = 0;
    virtual void MenuClosedEvent(const MenuProgressCloseInfo& info) = 0;
};

class IImpressionEvent : public virtual IEvent {
public:
    virtual void AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                                   EventADSResult result) = 0;
};

class IADRevenueEvent : public virtual IEvent {
public:
    virtual void ADRevenueEvent(const DataRevenue& data) = 0;
};

class ITracker : public virtual IEvent {
public:
    // Called by `EventsLogger::ConnectTracker`, not when the tracker is pushed.
    virtual void Connect() = 0;
};

// Not an `IEvent`, so the bus can't deliver it, and it needs a virtual destructor of its own.
class IApplicationPause {
public:
    virtual ~IApplicationPause() = default;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

} // namespace quietus::apps
