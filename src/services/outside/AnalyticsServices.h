// The analytics services outside the game, each reduced to the calls that the game makes.
#pragma once

#include "platform/content/Json.h"
#include "platform/object/Callback.h"

#include <string>

namespace quietus {

// Design, progression, error and ad events.
class IDesignAnalytics {
public:
    enum class Progression { Start, Complete, Fail };
    enum class Severity { Undefined, Debug, Info, Warning, Error, Critical };
    enum class AdKind { Undefined, RewardedVideo, Interstitial };

    virtual ~IDesignAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name, const Json::Members& customFields) = 0;
    virtual void ProgressionEvent(Progression status, const std::string& progression) = 0;
    virtual void ErrorEvent(Severity severity, const std::string& message) = 0;
    virtual void AdShown(AdKind kind, const std::string& adSdkName, const std::string& placement) = 0;
};

// Named events with parameters, sessions, error reports and ad revenue.
class IReportAnalytics {
public:
    struct Configuration {
        std::string apiKey;
        unsigned sessionTimeoutSeconds = 0;
        bool logs = false;
        bool firstActivationAsUpdate = false;
        bool sendStatistics = false;
        bool locationTracking = false;
    };

    virtual ~IReportAnalytics() = default;

    virtual void StartLocationService() = 0;
    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;
    // The parameters are an object, or null for none.
    virtual void ReportEvent(const std::string& name, const Json& parameters) = 0;
    virtual void ReportError(const std::string& message) = 0;
    virtual void ReportAdRevenue(double revenue, const std::string& currency, const std::string& adUnitId,
                                 const std::string& placementName) = 0;
    virtual void SendEventsBuffer() = 0;
};

// Revenue and milestone events.
class ICloudAnalytics {
public:
    virtual ~ICloudAnalytics() = default;

    // Answers on the main thread with what is missing, or with an empty text when nothing is.
    virtual void CheckDependencies(Callback<const std::string&> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Json::Members& parameters) = 0;
};

} // namespace quietus
