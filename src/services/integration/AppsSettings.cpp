/*
 * Names the fields of the integration settings for the content system, then lets the device
 * settings replace three of them after loading. The nested structs describe themselves in the same
 * way.
 */
#include "services/integration/AppsSettings.h"

#include "platform/content/Describe.h"
#include "platform/device/Settings.h"

namespace quietus::apps {

void ADSInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, UseBanner, UseBannerBackground, UseInterstitial, UseRewardedVideo, ShowInterstitialEvery);
}

void ReportServiceInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, ApiKey, ExceptionsReporting, SessionTimeoutSec, LocationTracking, Logs, FirstRunIsUpdate,
             SendStatistics);
}

void AppsSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, AutoInitialize, IntegrateADS, ShowADSType, AdsInfo, IntegrateDesignAnalytics,
             IntegrateReportAnalytics, ReportServiceInfo);
    DESCRIBE(fields, IntegrateSocial, SocialAppId, SocialAppLabels, SocialClientTokens, IntegrateCloudAnalytics,
             TermsUrl, PrivacyUrl);
}

// Each current value is passed along with its name, so the one loaded from the asset is at hand
// when the settings have none.
void AppsSettings::OnLoaded() {
    ReportServiceInfo.ApiKey = Settings::Text("reportApiKey", ReportServiceInfo.ApiKey);
    TermsUrl = Settings::Text("termsUrl", TermsUrl);
    PrivacyUrl = Settings::Text("privacyUrl", PrivacyUrl);
}

} // namespace quietus::apps
