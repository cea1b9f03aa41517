/*
 * Answers pings and requests from the link's public fields and records what was asked for. The
 * outcome is fixed when a ping or request starts, so changing `isUp` or `response` afterwards
 * affects only later ones.
 */
#include "platform/net/ScriptedLink.h"

namespace quietus {

namespace {

constexpr int kScriptedPingMilliseconds = 20;

class ScriptedPing final : public Ping {
public:
    explicit ScriptedPing(bool isAnswered) : _isAnswered(isAnswered) {}

    // `std::exchange` returns the old flag: false on the first call, true from the second on, so
    // callers go through a waiting state as with a real link.
    bool IsDone() override { return std::exchange(_wasAsked, true); }
    int Time() const override { return _wasAsked && _isAnswered ? kScriptedPingMilliseconds : -1; }

private:
    bool _isAnswered;
    bool _wasAsked = false;
};

class ScriptedRequest final : public HttpRequest {
public:
    explicit ScriptedRequest(HttpResponse response) : _response(std::move(response)) {}

    bool IsDone() override { return std::exchange(_wasAsked, true); }
    const HttpResponse& Response() const override { return _response; }

private:
    HttpResponse _response;
    bool _wasAsked = false;
};

} // namespace

NetworkReachability ScriptedLink::Reachability(bool /*loopbackSuffices*/) {
    return isUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<Ping> ScriptedLink::StartPing(std::string_view endpoint) {
    // Recorded even while the link is down, as are requests in `Send`.
    pinged.emplace_back(endpoint);
    return std::make_unique<ScriptedPing>(isUp && answersPings);
}

std::unique_ptr<HttpRequest> ScriptedLink::Send(const HttpMessage& message) {
    sent.push_back(message);
    // Mirrors a connection error: status 0 with an error text.
    const HttpResponse unsent{.status = 0, .body = "", .error = "The network is down"};
    return std::make_unique<ScriptedRequest>(isUp ? response : unsent);
}

} // namespace quietus
