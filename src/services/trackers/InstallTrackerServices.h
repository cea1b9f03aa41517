#pragma once

#include "platform/object/Component.h"
#include "services/analytics/IEvent.h"

#include <string>

namespace quietus::apps {

struct InstallTrackerConfig {
    std::string DevKey;
    std::string AppID;
    std::string UWPAppID;
    std::string MacOSAppID;
    bool IsDebug = false;
    bool GetConversionData = false;
    std::string AndroidPublicKey;
};

// A tracker that starts the attribution service when the bus connects. It is for builds without the publisher's
// library, which does that itself; the start-up does not create one.
class InstallTrackerServices final : public Component, public ITracker {
public:
    void SetUp(InstallTrackerConfig config);
    void Connect() override;

private:
    InstallTrackerConfig _config;
};

} // namespace quietus::apps
