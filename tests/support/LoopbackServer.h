/*
 * Plays a small HTTP peer inside the test process. The port is bound and listening once the
 * constructor ends, so a client can connect before `Answer` is called; `Answer` then serves one
 * connection on another thread and hands the request back through its future. That thread reads
 * the socket through `this`, so the server must outlive the future.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <future>
#include <string>

namespace quietus {

// Listens on a free loopback port for as long as it lives.
class LoopbackServer {
public:
    std::string endpoint;

    LoopbackServer() {
        // The port stays zero, which asks the system for a free one; `getsockname` then writes the
        // real port over it.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, generic, size) == 0 && listen(_socket, 1) == 0);
        getsockname(_socket, generic, &size);
        endpoint = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(_socket); }

    // Answers one request whose body is a JSON object, and gives what it received.
    std::future<std::string> Answer(int status) {
        return std::async(std::launch::async, [this, status] {
            pollfd waiting{.fd = _socket, .events = POLLIN};
            const int peer = poll(&waiting, 1, 30'000) == 1 ? accept(_socket, nullptr, nullptr) : -1;
            std::string request;
            int depth = 0;
            // Ends at the brace that closes the outermost object, because the client may keep the
            // connection open: `{"a":{}}` takes the depth through 1, 2, 1 and 0. With no client
            // within 30 seconds the first read fails and the request is empty.
            for (char letter = 0; (letter != '}' || depth > 0) && read(peer, &letter, 1) == 1;) {
                request += letter;
                depth += int{letter == '{'} - int{letter == '}'};
            }
            const std::string reply = fmt::format("HTTP/1.1 {} X\r\nContent-Length: 2\r\n\r\nok", status);
            send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(peer);
            return request;
        });
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

} // namespace quietus
