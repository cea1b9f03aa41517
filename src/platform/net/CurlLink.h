#pragma once

#include "platform/net/NetworkLink.h"

#include <chrono>

namespace quietus {

class CurlPool;

// The real network, through libcurl. Transfers advance whenever one of them is asked whether it is done.
class CurlLink final : public NetworkLink {
public:
    CurlLink();

    NetworkReachability Reachability(bool loopbackSuffices) override;
    std::unique_ptr<Ping> StartPing(std::string_view endpoint) override;
    std::unique_ptr<HttpRequest> Send(const HttpMessage& message) override;

private:
    std::shared_ptr<CurlPool> _pool; // shared with the transfers, which may outlive the link
    NetworkReachability _interfaces = NetworkReachability::NotReachable;
    std::chrono::steady_clock::time_point _nextInterfaceScan;
};

} // namespace quietus
