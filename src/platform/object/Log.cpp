/*
 * Sends each entry to one sink and then to the listeners.
 */
#include "platform/object/Log.h"

#include "platform/object/EnumNames.h"
#include "platform/object/Statics.h"

#include <cstdio>

namespace quietus {
namespace {

struct LogState {
    LogSink sink = Log::PrintToStandardError;
    Signal<const LogEntry&> onEntry;
    bool notifying = false;
};

} // namespace

void Log::Exception(const std::exception& error, std::string_view where) {
    Write(LogLevel::Exception, fmt::format("{} (in {})", error.what(), where));
}

void Log::Write(LogLevel level, std::string message) {
    LogState& state = Statics::Get<LogState>();
    const LogEntry entry{level, std::move(message)};
    state.sink(entry);
    // A listener may itself write to the log. That entry reaches the sink but is not raised again,
    // which could go round without end. An exception from a listener is logged in the same way,
    // since `Guarded` catches it while the flag is still set.
    if (!state.notifying) {
        state.notifying = true;
        Guarded("a log listener", [&] { state.onEntry.Raise(entry); });
        state.notifying = false;
    }
}

Signal<const LogEntry&>& Log::OnEntry() {
    return Statics::Get<LogState>().onEntry;
}

void Log::SetSink(LogSink sink) {
    // Calling an empty function would throw, so an empty sink brings back standard error.
    Statics::Get<LogState>().sink = sink ? std::move(sink) : PrintToStandardError;
}

void Log::PrintToStandardError(const LogEntry& entry) {
    std::fputs(fmt::format("[{}] {}\n", EnumName(entry.level), entry.message).c_str(), stderr);
}

} // namespace quietus
