#include "platform/net/CurlLink.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace quietus {
namespace {

// Listens on a free loopback port for as long as it lives.
class LoopbackServer {
public:
    LoopbackServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, generic, size) == 0 && listen(_socket, 1) == 0);
        getsockname(_socket, generic, &size);
        endpoint = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(_socket); }

    // Answers one request that ends in '}', and gives what it received.
    std::future<std::string> Answer(int status) {
        return std::async(std::launch::async, [this, status] {
            pollfd waiting{.fd = _socket, .events = POLLIN};
            const int peer = poll(&waiting, 1, 30'000) == 1 ? accept(_socket, nullptr, nullptr) : -1;
            std::string request;
            for (char letter = 0; letter != '}' && read(peer, &letter, 1) == 1;) {
                request += letter;
            }
            const std::string reply = fmt::format("HTTP/1.1 {} X\r\nContent-Length: 2\r\n\r\nok", status);
            send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(peer);
            return request;
        });
    }

    HttpMessage Post() const {
        return {"POST", "http://" + endpoint + "/v6/session", {{"Content-Type", "application/json"}}, R"({"a":1})"};
    }

    std::string endpoint;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

// Every transfer has a time-out of its own, so this ends.
template <class Transfer>
std::unique_ptr<Transfer> Finished(std::unique_ptr<Transfer> transfer) {
    while (!transfer->IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return transfer;
}

TEST(CurlLink, PostsAndTellsSuccessFromAServersRefusal) {
    for (const int status : {200, 503}) {
        LoopbackServer server;
        std::future<std::string> received = server.Answer(status);
        const HttpResponse response = Finished(CurlLink().Send(server.Post()))->Response();

        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "ok");
        EXPECT_EQ(response.error.empty(), status == 200);
        EXPECT_THAT(received.get(), ::testing::MatchesRegex("POST /v6/session .*application/json.*\\{\"a\":1\\}"));
    }
}

TEST(CurlLink, ReportsAClosedPortAndReadsNoFiles) {
    CurlLink link;
    const HttpMessage toNobody = LoopbackServer().Post();
    for (const HttpMessage& message : {toNobody, HttpMessage{.url = "file:///proc/version"}, HttpMessage{}}) {
        const HttpResponse response = Finished(link.Send(message))->Response();
        EXPECT_NE(response.error, "") << message.url;
        EXPECT_EQ(response.body, "") << message.url;
    }
}

TEST(CurlLink, APingIsAnsweredByAnOpenOrAClosedPort) {
    CurlLink link;
    const LoopbackServer open;
    const std::string closed = LoopbackServer().endpoint;
    EXPECT_GE(Finished(link.StartPing(open.endpoint))->Time(), 0);
    EXPECT_GE(Finished(link.StartPing(closed))->Time(), 0);
    EXPECT_EQ(Finished(link.StartPing("127.0.0.1:no port"))->Time(), -1);
}

TEST(Network, ANameThatOnlyStartsLikeLoopbackIsNotLoopback) {
    EXPECT_TRUE(Network::IsLoopback("127.0.0.2:53") && Network::IsLoopback("localhost:80") &&
                Network::IsLoopback("[::1]:53"));
    EXPECT_FALSE(Network::IsLoopback("127.example.org:53") || Network::IsLoopback("localhost.example.org:80"));
}

} // namespace
} // namespace quietus
