#pragma once

#include "platform/object/Callback.h"

#include <map>
#include <string>

namespace quietus {

struct AdImpression;

// The service that works out which campaign an install came from.
class IAttribution {
public:
    using Values = std::map<std::string, std::string>;

    struct Options {
        std::string key;
        std::string appId;
        std::string customerUserId;
        bool debug = false;
    };

    // Who wants to hear how the game was installed and opened.
    struct ConversionListener {
        Callback<const std::string&> onInstallData;
        Callback<const std::string&> onInstallDataError;
        Callback<const std::string&> onOpenData;
        Callback<const std::string&> onOpenDataError;
    };

    virtual ~IAttribution() = default;

    // As analytics know the service.
    virtual std::string Name() const = 0;
    virtual void Connect(const Options& options, const ConversionListener& listener) = 0;
    virtual void GetDeferredDeepLink(Callback<const Values&> onAnswer) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendImpression(const AdImpression& impression) = 0;
    virtual void SetOptIn(bool optIn) = 0;
    virtual void WriteLog(const std::string& topic, const std::string& text) = 0;
};

} // namespace quietus
