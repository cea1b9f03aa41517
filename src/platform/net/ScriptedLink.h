#pragma once

#include "platform/net/NetworkLink.h"

namespace quietus {

// A network that exists only in memory. Every ping and request is done the second time it is asked, with the outcome
// set here when it started.
class ScriptedLink final : public NetworkLink {
public:
    bool isUp = true;
    bool answersPings = true; // off: a link that leads nowhere
    HttpResponse response{.status = 200, .body = "{}", .error = ""};

    std::vector<std::string> pinged;
    std::vector<HttpMessage> sent;

    NetworkReachability Reachability(bool loopbackSuffices) override;
    std::unique_ptr<Ping> StartPing(std::string_view endpoint) override;
    std::unique_ptr<HttpRequest> Send(const HttpMessage& message) override;
};

} // namespace quietus
