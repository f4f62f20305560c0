// The game's web server's HTTP side, on cpp-httplib (see WebListener in game_web_server.h).
#include "services/game_web_server.h"

#include "engine/http/cpp_httplib.h"
#include "services/worker_pool.h"

#include <cstddef>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <utility>

namespace services {
namespace {

void SetTimeout(double seconds, const std::function<void(time_t, time_t)>& set) {
    const auto whole = static_cast<time_t>(seconds);
    set(whole, static_cast<time_t>((seconds - static_cast<double>(whole)) * 1e6));
}

// The server's connections go to workers made as they are needed, up to the configured count.
class WorkerQueue final : public httplib::TaskQueue {
  public:
    explicit WorkerQueue(std::size_t workers) : pool_(workers) {}
    void enqueue(std::function<void()> fn) override { pool_.Enqueue(std::move(fn)); }
    void shutdown() override { pool_.Shutdown(); }

  private:
    WorkerPool pool_;
};

class HttpListener final : public WebListener {
  public:
    ~HttpListener() override { Stop(); }

    int Listen(const GameWebServerConfig& config, std::shared_ptr<ServerClock> clock, int port) override {
        // One request per connection: the game asks rarely, and a stop then never waits out an
        // idle keep-alive connection.
        server_.set_keep_alive_max_count(1);
        SetTimeout(config.readTimeoutSeconds, [&](time_t s, time_t us) { server_.set_read_timeout(s, us); });
        SetTimeout(config.writeTimeoutSeconds, [&](time_t s, time_t us) { server_.set_write_timeout(s, us); });
        server_.new_task_queue = [workers = static_cast<size_t>(config.workers)] {
            return new WorkerQueue(workers);
        };
        // Many ranges of one file would multiply the answer; a few are all a client needs.
        server_.set_pre_routing_handler(
            [maxRanges = static_cast<size_t>(config.maxRanges)](const httplib::Request& request,
                                                                  httplib::Response& response) {
                if (request.ranges.size() <= maxRanges) return httplib::Server::HandlerResponse::Unhandled;
                response.status = 416;
                response.set_content("too many ranges", "text/plain; charset=utf-8");
                return httplib::Server::HandlerResponse::Handled;
            });
        // The handlers hold only what outlives them: the clock is shared, the rest copied.
        server_.Get(".*", [clock = std::move(clock), timePath = PathOfAddress(config.timePath),
                           root = config.documentRoot](const httplib::Request& request, httplib::Response& response) {
            if (request.path == timePath) {
                response.set_content(clock->Text(), "text/plain; charset=utf-8");
                return;
            }
            auto file = DocumentPath(root, request.path);
            std::ifstream in;
            if (file) in.open(*file, std::ios::binary);
            if (!in.is_open()) {
                response.status = 404;
                response.set_content("not found", "text/plain; charset=utf-8");
                return;
            }
            std::ostringstream body;
            body << in.rdbuf();
            response.set_content(body.str(), ContentType(*file));
        });
        const int bound = port > 0 ? (server_.bind_to_port(config.host, port) ? port : -1)
                                   : server_.bind_to_any_port(config.host);
        if (bound <= 0) return 0;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the accept loop has marked itself running would be lost, and the join hang.
        while (!server_.is_running()) std::this_thread::yield();
        return bound;
    }

    void Stop() override {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

  private:
    httplib::Server server_;
    std::thread thread_;
};

const bool registered = [] {
    SetWebListenerFactory([]() -> std::unique_ptr<WebListener> { return std::make_unique<HttpListener>(); });
    return true;
}();

}  // namespace
}  // namespace services
