#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace quietus::pubcore {

class SettingsWindow;

enum class VTLogCategories { PBResourceLoad = 1, PBRequests = 2, AdMediation = 4 };

// The settings of the publisher's library. The settings file overrides the keys and the addresses.
class VTConfig final : public Asset {
public:
    static constexpr const char* VERSION = "2.17.0";
    static constexpr std::string_view kName = "services/VTConfigData";

    // The game's key in the web API, and the access code of the debug window.
    std::string gameVtId;
    // The web API's base addresses, each ending in "/v". Nothing is posted to an empty one.
    std::string webApiUrl;
    std::string webApiDevUrl;
    std::string dataPrivacyUrl;

    unsigned ABVersion = 1;
    std::string ABForcedSample; // debug builds only
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;

    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;
    bool UseBanners = true;
    bool UseBannersInEditor = true;
    bool TransparentBannerBackground = false;
    bool displayBannerOnStart = true;
    float InterstitialInterval = 20.f; // seconds
    bool rewardedResetDelay = false;
    bool useCustomFirstInterDelay = false;
    float firstInterstitialDelay = 300.f; // seconds
    bool PauseGameDuringAd = true;

    bool MmpAttribution = true;
    std::string attributionKey; // 32 capitals and digits
    std::string socialAppId;

    std::vector<VTLogCategories> activeLogs;
    bool overrideSettingsWindow = false;
    Template<SettingsWindow> newSettingsWindowPrefab;

    // Loads the shipped settings without the library's node, for tools.
    static Ref<VTConfig> Create();
    static void LogWarning(std::string_view message);
    static const std::string& DeviceKey();

    void Describe(FieldVisitor& fields) override;
    bool IsLogActive(VTLogCategories category) const;

private:
    void OnLoaded() override;
};

} // namespace quietus::pubcore
