/*
 * Keeps a configuration and starts the attribution service from it. `SetUp` has to run before
 * `Connect`, which otherwise passes on the empty strings and false flags of a default
 * configuration.
 */
#include "services/trackers/InstallTrackerServices.h"

#include "services/analytics/Debuger.h"
#include "services/outside/OutsideServices.h"

namespace quietus::apps {

void InstallTrackerServices::SetUp(InstallTrackerConfig config) {
    _config = std::move(config);
    Debuger::Log(typeid(*this), "Set up with key " + MaskedKey(_config.DevKey));
}

void InstallTrackerServices::Connect() {
    // The lambda keeps only the topic's pointer, which stays valid because each topic is a string
    // literal.
    const auto logAs = [this](const char* topic) -> Callback<const std::string&> {
        return {this, [topic](const std::string& data) { OutsideServices::Get().attribution->WriteLog(topic, data); }};
    };
    IAttribution::ConversionListener listener;
    if (_config.GetConversionData) {
        listener = {logAs("installData"), logAs("installDataError"), logAs("openData"), logAs("openDataError")};
    }
    OutsideServices::Get().attribution->Connect(
        {.key = _config.DevKey, .appId = _config.AppID, .customerUserId = "", .debug = _config.IsDebug}, listener);
    Debuger::Log(typeid(*this), "Connected");
}

} // namespace quietus::apps
