#pragma once

#include "platform/net/Network.h"
#include "services/pubcore/BaseManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quietus::pubcore {

// Posts to the publisher's web API without ever blocking a frame, and knows who is posting.
class RequestManager final : public BaseManager {
public:
    static constexpr int VERSION = 6;
    static constexpr bool DEV_MODE = false;

    // Gets the response's text, or none after a connection or protocol error.
    using Completion = Callback<const std::optional<std::string>&>;

    // The address of a path in the API; empty while no base address is set.
    static std::string GetUrlEmpty(const std::string& path) { return GetUrlEmptyStatic(path, false); }
    static std::string GetUrlEmptyStatic(const std::string& path, bool prod);

    static std::string GetDeviceKey();
    static std::string GetGameKey();
    static std::string GetGameVersion();
    static std::string GetGameAbTesting();
    static std::string GetAdvertisingId();
    static int GetPlatform() { return kPlatform; }
    static int GetDevicePlatform() { return kPlatform; }

    // A post to an empty address goes nowhere and fails at once. A failed post is not retried.
    void SendPost(const std::string& uri, const std::string& data, Completion onDone = {});

private:
    static constexpr int kPlatform = 2;

    struct Pending {
        std::unique_ptr<HttpRequest> request;
        std::string url;
        Completion onDone;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    static void DebugLog(std::string message);

    std::vector<Pending> _requests;
};

} // namespace quietus::pubcore
