/*
 * Sends real HTTP posts and pings over loopback and checks what comes back. A test starts a
 * transfer on a CurlLink, Finished polls it until it is done, and the test then reads its response
 * or time. A temporary LoopbackServer lends an endpoint that has no server left by the time it is
 * used.
 */
#include "platform/net/CurlLink.h"

#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace quietus {
namespace {

HttpMessage PostTo(const LoopbackServer& server) {
    return {"POST", "http://" + server.endpoint + "/v6/session", {{"Content-Type", "application/json"}}, R"({"a":1})"};
}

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
        // The link and the transfer are temporaries that end with this statement, so the response
        // is kept as a value of its own.
        const HttpResponse response = Finished(CurlLink().Send(PostTo(server)))->Response();

        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "ok");
        // A 503 fills the error yet keeps the body.
        EXPECT_EQ(response.error.empty(), status == 200);
        EXPECT_THAT(received.get(), ::testing::MatchesRegex("POST /v6/session .*application/json.*\\{\"a\":1\\}"));
    }
}

TEST(CurlLink, ReportsAClosedPortAndReadsNoFiles) {
    CurlLink link;
    // The server dies at the end of this line; the message keeps only its address as text.
    const HttpMessage toNobody = PostTo(LoopbackServer());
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
    // A refusal by a closed port counts as an answer, with a time of 0 or more; -1 stands for
    // none.
    EXPECT_EQ(Finished(link.StartPing("127.0.0.1:no port"))->Time(), -1);
}

TEST(Network, ANameThatOnlyStartsLikeLoopbackIsNotLoopback) {
    EXPECT_TRUE(Network::IsLoopback("127.0.0.2:53") && Network::IsLoopback("localhost:80") &&
                Network::IsLoopback("[::1]:53"));
    EXPECT_FALSE(Network::IsLoopback("127.example.org:53") || Network::IsLoopback("localhost.example.org:80"));
}

} // namespace
} // namespace quietus
