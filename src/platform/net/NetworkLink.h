#pragma once

#include "platform/net/Network.h"

namespace quietus {

// What a host provides for `Network`.
class NetworkLink {
public:
    virtual ~NetworkLink() = default;

    virtual NetworkReachability Reachability(bool loopbackSuffices) = 0;
    virtual std::unique_ptr<Ping> StartPing(std::string_view endpoint) = 0;
    virtual std::unique_ptr<HttpRequest> Send(const HttpMessage& message) = 0;

    // Keeps a request going that nobody waits for.
    void Adopt(std::unique_ptr<HttpRequest> request);
    // Moves those requests along; once a frame.
    void Poll();
    // Gives them a moment to finish, before the application is suspended or ends.
    void Flush();

private:
    std::vector<std::unique_ptr<HttpRequest>> _adopted;
};

} // namespace quietus
