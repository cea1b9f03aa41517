/*
 * Listens to the log from its creation, keeps entries of level Error and Exception, and after ten
 * seconds passes them to analytics in the order they came.
 */
#include "services/integration/LogTracker.h"

#include "services/analytics/EventsLogger.h"

namespace quietus::apps {

constexpr float kLogCollectingSeconds = 10.f;

void LogTracker::OnCreate() {
    Log::OnEntry().Connect(this, &LogTracker::Collect);
    After(kLogCollectingSeconds, [this] { SendCollected(); });
}

void LogTracker::Collect(const LogEntry& entry) {
    if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) {
        _exceptions.push_back(entry);
    }
}

void LogTracker::SendCollected() {
    // Disconnecting first means that an error logged while these are being sent is not collected.
    Log::OnEntry().Disconnect(this);
    for (const LogEntry& entry : std::exchange(_exceptions, {})) {
        EventsLogger::ErrorEvent(entry.level == LogLevel::Error ? ErrorSeverity::Error : ErrorSeverity::Critical,
                                 entry.message);
    }
}

} // namespace quietus::apps
