#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quietus {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Ping {
public:
    virtual ~Ping() = default;

    virtual bool IsDone() = 0;
    // The round trip in milliseconds; -1 until done, and when no answer came.
    virtual int Time() const = 0;
};

struct HttpMessage {
    std::string method = "GET";
    std::string url; // http or https; certificates are verified
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    int status = 0; // 0 when no answer came
    std::string body;
    std::string error; // empty on success; set on a connection error and on a status of 400 or more
};

class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool IsDone() = 0;
    virtual const HttpResponse& Response() const = 0;
};

// The network as the game sees it: whether a link is up, pings and HTTP requests. Nothing here blocks a frame: start
// something, keep it, and ask it each frame whether it is done. Dropping it cancels it.
class Network {
public:
    // Whether a link is up that could lead to these endpoints. Loopback endpoints need none.
    static NetworkReachability Reachability(std::span<const std::string> endpoints = {});

    // An endpoint is "host:port". The ping is a TCP connection attempt, and a refusal counts as an answer.
    static std::unique_ptr<Ping> StartPing(std::string_view endpoint);

    static std::unique_ptr<HttpRequest> Send(const HttpMessage& message);
    // Sends without anyone waiting for the answer. At a pause or at quit it is given a moment to get through.
    static void SendAndForget(const HttpMessage& message);

    static bool IsLoopback(std::string_view endpoint);
};

} // namespace quietus
