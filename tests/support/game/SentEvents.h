#pragma once

#include "platform/object/Object.h"
#include "services/analytics/EventsLogger.h"

#include <string>
#include <vector>

namespace quietus {

// The names of the analytics events sent while it lives. Make it after the launch.
class SentEvents final : public Object, public apps::IStandardEvent {
public:
    SentEvents() { apps::EventsLogger::PushEvent(this); }

    void CustomEvent(const std::string& name) override { names.push_back(name); }
    void CustomEvent(const std::string& name, const apps::EventValues&) override { names.push_back(name); }
    void SessionEvent(const std::string&, apps::SessionStatue) override {}
    void ErrorEvent(apps::ErrorSeverity, const std::string&) override {}

    std::vector<std::string> names;
};

} // namespace quietus
