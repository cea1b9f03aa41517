/*
 * Forwards the static calls of `Network` to the current host's link, and implements how a link
 * keeps requests that nobody waits for. `Poll` asks each of these whether it is done, which also
 * moves it along, and destroys the finished ones.
 */
#include "platform/net/Network.h"

#include "platform/device/Host.h"
#include "platform/net/NetworkLink.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace quietus {

namespace {

constexpr std::chrono::milliseconds kFlushLimit{1000};
constexpr std::chrono::milliseconds kFlushPause{2};

} // namespace

NetworkReachability Network::Reachability(std::span<const std::string> endpoints) {
    // An empty list passes `all_of`, so a call without endpoints is treated like one with loopback
    // endpoints only.
    return Host::Current().Link().Reachability(std::ranges::all_of(endpoints, IsLoopback));
}

std::unique_ptr<Ping> Network::StartPing(std::string_view endpoint) {
    return Host::Current().Link().StartPing(endpoint);
}

std::unique_ptr<HttpRequest> Network::Send(const HttpMessage& message) {
    return Host::Current().Link().Send(message);
}

void Network::SendAndForget(const HttpMessage& message) {
    Host::Current().Link().Adopt(Send(message));
}

bool Network::IsLoopback(std::string_view endpoint) {
    if (endpoint.starts_with("[::1]")) {
        return true;
    }
    const std::string_view host = endpoint.substr(0, endpoint.find(':'));
    // Keeps out names that merely begin like an address: `127.example:80` is not loopback.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || (isNumeric && host.starts_with("127."));
}

void NetworkLink::Adopt(std::unique_ptr<HttpRequest> request) {
    _adopted.push_back(std::move(request));
}

void NetworkLink::Poll() {
    std::erase_if(_adopted, [](const auto& request) { return request->IsDone(); });
}

// Blocks the caller for about a second at most. Requests unfinished by then stay adopted.
void NetworkLink::Flush() {
    const auto deadline = std::chrono::steady_clock::now() + kFlushLimit;
    for (Poll(); !_adopted.empty() && std::chrono::steady_clock::now() < deadline; Poll()) {
        std::this_thread::sleep_for(kFlushPause);
    }
}

} // namespace quietus
