#pragma once

#include "engine/http/cpp_httplib.h"

#include <memory>
#include <string>
#include <thread>

namespace engine::testing_support {

// A real HTTP server on 127.0.0.1 and a free port, for the length of one test. Register handlers
// on Server() before Start().
class LoopbackServer {
  public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    // Serves HTTPS with the given certificate and key (the caller keeps and frees them).
    LoopbackServer(X509* certificate, EVP_PKEY* key)
        : server_(std::make_unique<httplib::SSLServer>(certificate, key)) {}
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Server() { return *server_; }

    // Binds (the socket listens from here on, so requests queue even before the accept loop runs).
    bool Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the accept loop has marked itself running would be lost, and the join hang.
        while (!server_->is_running()) std::this_thread::yield();
        return true;
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path, const std::string& scheme = "http",
                    const std::string& host = "127.0.0.1") const {
        return scheme + "://" + host + ":" + std::to_string(port_) + path;
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// A loopback port where a socket is bound but never listens, so a connection is refused at once
// and no other process can take the port during the test.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace engine::testing_support
