/*
 * Stands in for five outside services on the player's own disk. Calls that would send something
 * become lines in a journal, one file for each service, while questions are answered on the spot
 * through the caller's callback. The classes share no state and are hidden in this namespace, so
 * the rest of the program reaches them only through the Make functions and the interfaces. A disk
 * error does not reach the caller, because the journal catches it and goes quiet.
 */
#include "services/local/LocalServices.h"

#include "platform/object/EnumNames.h"
#include "services/local/CallJournal.h"
#include "services/outside/IAdMediation.h"

namespace quietus {
namespace {

class LocalDesignAnalytics final : public IDesignAnalytics {
public:
    void Initialize() override { _journal.Append("initialize"); }

    void DesignEvent(const std::string& name, const Json::Members& customFields) override {
        // The caller's fields go under one key of their own, so a custom field called "name" or
        // "time" cannot clash with those of the entry. With no custom fields the key is left out.
        Json::Members arguments{{"name", name}};
        if (!customFields.empty()) {
            arguments.push_back({"fields", customFields});
        }
        _journal.Append("design", arguments);
    }

    void ProgressionEvent(Progression status, const std::string& progression) override {
        _journal.Append("progression", {{"status", EnumName(status)}, {"name", progression}});
    }

    void ErrorEvent(Severity severity, const std::string& message) override {
        _journal.Append("error", {{"severity", EnumName(severity)}, {"message", message}});
    }

    void AdShown(AdKind kind, const std::string& adSdkName, const std::string& placement) override {
        _journal.Append("ad",
                        {{"action", "Show"}, {"type", EnumName(kind)}, {"sdk", adSdkName}, {"placement", placement}});
    }

private:
    // The journal keeps its own count of the file's size, so one name should have one live
    // journal: two would each miss what the other wrote and let the file pass its cap. At the
    // default cap of 512 KiB, this file and its predecessor take up at most 1 MiB.
    CallJournal _journal{"design"};
};

class LocalReportAnalytics final : public IReportAnalytics {
public:
    void StartLocationService() override { _journal.Append("start_location"); }
    void ResumeSession() override { _journal.Append("resume_session"); }
    void PauseSession() override { _journal.Append("pause_session"); }
    void SendEventsBuffer() override { _journal.Append("send_buffer"); }
    void ReportError(const std::string& message) override { _journal.Append("error", {{"message", message}}); }

    void Activate(const Configuration& configuration) override {
        // The key passes through MaskedKey before it is written, as in the attribution service's
        // Connect; a new field that holds a credential needs the same, since the journal is plain
        // text.
        _journal.Append("activate", {{"key", MaskedKey(configuration.apiKey)},
                                     {"session_timeout", configuration.sessionTimeoutSeconds},
                                     {"logs", configuration.logs},
                                     {"first_activation_as_update", configuration.firstActivationAsUpdate},
                                     {"send_statistics", configuration.sendStatistics},
                                     {"location_tracking", configuration.locationTracking}});
    }

    void ReportEvent(const std::string& name, const Json& parameters) override {
        _journal.Append("event", {{"name", name}, {"parameters", parameters}});
    }

    void ReportAdRevenue(double revenue, const std::string& currency, const std::string& adUnitId,
                         const std::string& placementName) override {
        _journal.Append(
            "ad_revenue",
            {{"revenue", revenue}, {"currency", currency}, {"ad_unit_id", adUnitId}, {"placement", placementName}});
    }

private:
    CallJournal _journal{"report"};
};

class LocalCloudAnalytics final : public ICloudAnalytics {
public:
    // Calls back before returning, so the caller must have set up whatever its callback uses.
    void CheckDependencies(Callback<const std::string&> onChecked) override { onChecked(""); }
    void SetCollectionEnabled(bool enabled) override { _journal.Append("collection", {{"enabled", enabled}}); }

    void LogEvent(const std::string& name, const Json::Members& parameters) override {
        _journal.Append("event", {{"name", name}, {"parameters", parameters}});
    }

private:
    CallJournal _journal{"cloud"};
};

// To this service every install is organic.
class LocalAttribution final : public IAttribution {
public:
    std::string Name() const override { return "local"; }
    // Answers at once and writes no line, unlike the calls that send something.
    void GetDeferredDeepLink(Callback<const Values&> onAnswer) override { onAnswer({{"ad_network", "organic"}}); }
    void SendEvent(const std::string& name) override { _journal.Append("event", {{"name", name}}); }
    void SetOptIn(bool optIn) override { _journal.Append(optIn ? "opt_in" : "opt_out"); }

    void Connect(const Options& options, const ConversionListener& listener) override {
        _journal.Append("connect", {{"key", MaskedKey(options.key)},
                                    {"app_id", options.appId},
                                    {"customer_user_id", options.customerUserId},
                                    {"debug", options.debug}});
        // The listener hears of the install inside Connect, after the call is in the journal, so
        // it has to be ready for that before connecting.
        listener.onInstallData("organic");
    }

    void SendImpression(const AdImpression& impression) override {
        _journal.Append("impression", {{"ad_format", impression.adFormat}, {"revenue", impression.revenue}});
    }

    void WriteLog(const std::string& topic, const std::string& text) override {
        _journal.Append("log", {{"name", topic}, {"text", text}});
    }

private:
    CallJournal _journal{"attribution"};
};

// Starts uninitialised in each run: the flag lives in memory only, and the journal is never read
// back to restore it.
class LocalSocialService final : public ISocialService {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { _journal.Append("activate_app"); }

    // The last callback has no name because this service has no failure to report through it.
    void Initialize(const std::string& appId, Callback<> onDone, Callback<bool>) override {
        _journal.Append("initialize", {{"app_id", appId}});
        // Set before the callback, so that code run from onDone already sees the service as
        // initialised.
        _isInitialized = true;
        onDone();
    }

private:
    CallJournal _journal{"social"};
    bool _isInitialized = false;
};

} // namespace

// Here and below, each call makes a new object with a journal of its own, and the caller owns it.
// Nothing is written to disk until the first journalled call.
std::unique_ptr<IDesignAnalytics> MakeLocalDesignAnalytics() {
    return std::make_unique<LocalDesignAnalytics>();
}

std::unique_ptr<IReportAnalytics> MakeLocalReportAnalytics() {
    return std::make_unique<LocalReportAnalytics>();
}

std::unique_ptr<ICloudAnalytics> MakeLocalCloudAnalytics() {
    return std::make_unique<LocalCloudAnalytics>();
}

std::unique_ptr<IAttribution> MakeLocalAttribution() {
    return std::make_unique<LocalAttribution>();
}

std::unique_ptr<ISocialService> MakeLocalSocialService() {
    return std::make_unique<LocalSocialService>();
}

} // namespace quietus
