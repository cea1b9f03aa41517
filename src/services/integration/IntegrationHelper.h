#pragma once

#include "platform/object/Component.h"

#include <map>
#include <string>

namespace quietus::apps {

// Brings frames, pauses and resumes to the integration layer, which is otherwise static.
class IntegrationHelper final : public Component {
private:
    void OnLateFrame() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;
};

// Where a remote configuration would arrive. The game takes no value from one.
class RemoteConfig final : public Component {
public:
    void OnConfigurationReady(const std::map<std::string, std::string>&) {}
};

} // namespace quietus::apps
