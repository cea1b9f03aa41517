/*
 * Loads the library's settings asset, names its fields for the content system and then lays the
 * values of the settings file over the keys and addresses. It also answers which log categories
 * are on.
 */
#include "services/pubcore/VTConfig.h"

#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/object/Log.h"

#include <algorithm>

namespace quietus::pubcore {

Ref<VTConfig> VTConfig::Create() {
    return Content::Load<VTConfig>(kName);
}

void VTConfig::LogWarning(std::string_view message) {
    Log::Warning("[Pubcore][CONFIG]{}", message);
}

const std::string& VTConfig::DeviceKey() {
    return Device::Facts().uniqueId;
}

void VTConfig::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, gameVtId, webApiUrl, webApiDevUrl, dataPrivacyUrl, ABVersion, ABForcedSample, ABSamples,
             ABDebugLog);
    DESCRIBE(fields, AndroidInterstitial, AndroidRewarded, AndroidBanner, UseBanners, UseBannersInEditor,
             TransparentBannerBackground, displayBannerOnStart, InterstitialInterval, rewardedResetDelay,
             useCustomFirstInterDelay, firstInterstitialDelay, PauseGameDuringAd);
    DESCRIBE(fields, MmpAttribution, attributionKey, socialAppId, activeLogs, overrideSettingsWindow,
             newSettingsWindowPrefab);
    // The prefab is the one field here that an asset may leave unset.
    fields.MayBeEmpty(newSettingsWindowPrefab);
}

// Categories are compared whole and not as bit masks, although their values are 1, 2 and 4. An
// empty list turns them all off.
bool VTConfig::IsLogActive(VTLogCategories category) const {
    return std::ranges::find(activeLogs, category) != activeLogs.end();
}

// Each loaded value is passed along as the fallback for its own setting. The names match the
// fields except for gameVtId, which is read from "gameKey".
void VTConfig::OnLoaded() {
    gameVtId = Settings::Text("gameKey", gameVtId);
    webApiUrl = Settings::Text("webApiUrl", webApiUrl);
    webApiDevUrl = Settings::Text("webApiDevUrl", webApiDevUrl);
    dataPrivacyUrl = Settings::Text("dataPrivacyUrl", dataPrivacyUrl);
    attributionKey = Settings::Text("attributionKey", attributionKey);
    socialAppId = Settings::Text("socialAppId", socialAppId);
}

} // namespace quietus::pubcore
