#pragma once

#include "platform/object/Component.h"
#include "platform/object/Log.h"

#include <vector>

namespace quietus::apps {

// Collects the errors logged in the first seconds of a run, and sends them to analytics once.
class LogTracker final : public Component {
private:
    void OnCreate() override;
    void Collect(const LogEntry& entry);
    void SendCollected();

    std::vector<LogEntry> _exceptions;
};

} // namespace quietus::apps
