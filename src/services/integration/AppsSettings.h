#pragma once

#include "platform/content/Asset.h"

#include <string>
#include <vector>

namespace quietus::apps {

struct ADSInfo {
    bool UseBanner = true;
    bool UseBannerBackground = true;
    bool UseInterstitial = true;
    bool UseRewardedVideo = true;
    float ShowInterstitialEvery = 30.f; // seconds

    void Describe(FieldVisitor& fields);
};

// The settings of the report analytics service.
struct ReportServiceInfo {
    std::string ApiKey;
    bool ExceptionsReporting = true;
    unsigned SessionTimeoutSec = 50;
    bool LocationTracking = false;
    bool Logs = true;
    bool FirstRunIsUpdate = false;
    bool SendStatistics = true;

    void Describe(FieldVisitor& fields);
};

enum class ADSType { Simulator, Debug, Non };

// Which outside services the integration layer starts, and with what. The settings file overrides the key and the
// addresses.
class AppsSettings final : public Asset {
public:
    bool AutoInitialize = true;
    bool IntegrateADS = false;
    ADSType ShowADSType = ADSType::Simulator; // not read: the publisher's adapter is always used
    ADSInfo AdsInfo;
    bool IntegrateDesignAnalytics = true;
    bool IntegrateReportAnalytics = true;
    apps::ReportServiceInfo ReportServiceInfo;

    // For the services that start on their own; the integration layer reads none of these.
    bool IntegrateSocial = true;
    std::string SocialAppId = "Enter the app id";
    std::vector<std::string> SocialAppLabels;
    std::vector<std::string> SocialClientTokens;
    bool IntegrateCloudAnalytics = true;

    // The studio's pages.
    std::string TermsUrl;
    std::string PrivacyUrl;

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;
};

} // namespace quietus::apps
