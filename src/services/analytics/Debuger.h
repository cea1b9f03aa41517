#pragma once

#include "platform/object/Log.h"
#include "platform/object/TypeName.h"

#include <string_view>

namespace quietus::apps {

// The integration layer's log lines, optionally headed by the class that writes them.
struct Debuger {
    static void Log(std::string_view message) { quietus::Log::Info("{}", message); }

    static void Log(const std::type_info& type, std::string_view message) {
        quietus::Log::Info("[{}] {}", TypeName(type), message);
    }

    static void Warning(const std::type_info& type, std::string_view message) {
        quietus::Log::Warning("[{}] {}", TypeName(type), message);
    }

    static void Error(const std::type_info& type, std::string_view message) {
        quietus::Log::Error("[{}] {}", TypeName(type), message);
    }
};

} // namespace quietus::apps
