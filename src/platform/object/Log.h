#pragma once

#include "platform/object/Signal.h"

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

namespace quietus {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

using LogSink = std::function<void(const LogEntry&)>;

// The game's log. An error means that something is wrong with the game, and fails any test in which it is logged.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Reports a caught exception; `where` says what was running.
    static void Exception(const std::exception& error, std::string_view where);

    static void Write(LogLevel level, std::string message);

    // Raised for every entry, except those that its own listeners write.
    static Signal<const LogEntry&>& OnEntry();

    // Where entries go; standard error until one is set.
    static void SetSink(LogSink sink);
    static void PrintToStandardError(const LogEntry& entry);
};

// Runs game code on the platform's behalf: an exception ends that code, is logged, and the frame goes on.
template <class Function>
bool Guarded(std::string_view where, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, where);
        return false;
    }
}

} // namespace quietus
