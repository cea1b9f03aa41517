#pragma once

#include "platform/object/Ref.h"

namespace quietus::apps {

class AppsSettings;

// Starts the integration layer once a run: the analytics trackers, the play-time and retention indicators, and the ad
// facade. A back-end that fails to start is logged and the others go on.
class AppsIntegration {
public:
    static constexpr const char* AppSettingsName = "services/AppsSettings";

    // The launch step after the first scene: initialises if the settings ask for it.
    static void AutoInitialize();
    // These do nothing once the layer is ready.
    static void Initialize();
    static void Initialize(const Ref<AppsSettings>& settings);
    static bool IsInited();

    static void OnApplicationPause(bool pause);

    static bool ADSIsBought();
    static void SetADSIsBought(bool bought);
    // Records the purchase and switches the banner and the interstitials off; false when that was done before.
    static bool RemoveADS();
};

} // namespace quietus::apps
