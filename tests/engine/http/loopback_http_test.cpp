#include "engine/http/loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A server on this machine that answers one connection with fixed bytes and closes: the framings
// no well-behaved server library would send.
class OneAnswerServer {
  public:
    explicit OneAnswerServer(std::string answer) : answer_(std::move(answer)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 1) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            (void)recv(client, request, sizeof request, 0);
            (void)send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    ~OneAnswerServer() {
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/date"; }
    bool Listening() const { return port_ != 0; }

  private:
    std::string answer_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(LoopbackHttp, BrokenChunkFramingsAreFailedRequests) {
    const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        // A size whose sum with the line end wraps must not read as a short chunk.
        {"size near the largest", "fffffffffffffffe\r\n0\r\n\r\n"},
        {"size largest", "ffffffffffffffff\r\nabc\r\n0\r\n\r\n"},
        {"size longer than what came", "10\r\nabc\r\n0\r\n\r\n"},
        {"size not a number", "zz\r\nabc\r\n0\r\n\r\n"},
        {"no last chunk", "3\r\nabc\r\n"},
    };
    for (const auto& c : cases) {
        OneAnswerServer server(head + c.body);
        ASSERT_TRUE(server.Listening()) << c.name;
        engine::HttpConfig config;
        config.totalTimeout = std::chrono::milliseconds(5000);
        const engine::LoopbackAnswer answer = engine::FetchPlainLoopback(server.Url(), config, -1);
        EXPECT_TRUE(answer.result.networkError) << c.name;
        EXPECT_TRUE(answer.result.body.empty()) << c.name;
    }
}

TEST(LoopbackHttp, WellFramedChunksAreJoined) {
    OneAnswerServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    ASSERT_TRUE(server.Listening());
    const engine::LoopbackAnswer answer = engine::FetchPlainLoopback(server.Url(), engine::HttpConfig{}, -1);
    EXPECT_FALSE(answer.result.networkError) << answer.result.error;
    EXPECT_EQ(answer.result.status, 200);
    EXPECT_EQ(answer.result.body, "abcde");
}

}  // namespace
