#pragma once

#include "services/outside/IAttribution.h"
#include "services/pubcore/analytics/SessionData.h"
#include "services/pubcore/attribution/MmpManager.h"

namespace quietus::pubcore {

// Connects to the attribution service, keeps what it knows of this install, and tells it of milestones and ad revenue.
// Until it is connected, events and consent are dropped.
class AttributionManager final : public MmpBaseManager {
public:
    AttributionData attributionData;

    void Init() override;
    void SendEvent(const std::string& eventName) override;
    void SetConsent(bool consent) override;

    // The numbers of ads shown, in buckets that add up to one six-bit value: 0 to 7, and 0 to 56 in steps of 8.
    static int GetInters();
    static int GetRewards();

private:
    void OnApplicationResume() override { Init(); }
    void OnDeferredDeepLink(const IAttribution::Values& values);

    bool _isConnected = false;
};

} // namespace quietus::pubcore
