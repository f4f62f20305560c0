#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace services {

// A date and time of day as the server tells them.
struct ServerMoment {
    engine::Date date;
    engine::TimeOfDay time;
};

// The answer text of the time path: "yyyy-MM-dd/HH:mm:ss".
std::string ServerDateText(const ServerMoment& moment);

// The clock behind the server's date: this machine's local clock, that clock moved by an offset,
// or a moment that stands still (tests). It may be changed while the server answers.
class ServerClock {
  public:
    void UseLocalClock();
    void SetOffsetSeconds(std::int64_t seconds);
    void SetFixed(ServerMoment moment);

    ServerMoment Now() const;
    std::string Text() const { return ServerDateText(Now()); }

  private:
    enum class Mode { Local, Offset, Fixed };
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Local;
    std::int64_t offsetSeconds_ = 0;
    ServerMoment fixed_;
};

// The file under `root` that a request path names, or nothing when it may not be served: the
// path must start with "/", hold only [A-Za-z0-9_./-] and no "..", have no component starting
// with "." (hidden files such as .env), name an existing regular file, and stay inside the root
// once links are followed.
std::optional<std::filesystem::path> DocumentPath(const std::filesystem::path& root,
                                                  std::string_view requestPath);

// The path part of a setting that is either a path ("/time") or a full address.
std::string PathOfAddress(std::string_view address);

struct GameWebServerConfig {
    std::filesystem::path documentRoot;
    std::string timePath = "/time";
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    // Short limits, so that slow or idle clients cannot hold every worker: a request that sends
    // nothing for the read time-out is dropped.
    double readTimeoutSeconds = 2;
    double writeTimeoutSeconds = 5;
    int workers = 8;
    int maxRanges = 4;  // a request asking for more byte ranges is refused

    // The limits from the build settings ("server.readTimeoutSeconds", "server.writeTimeoutSeconds",
    // "server.workers", "server.maxRanges"); a value out of bounds keeps the default.
    void ReadLimitsFromSettings();
};

// What a served file's Content-Type is, from its extension.
std::string ContentType(const std::filesystem::path& file);

// The part of the server that speaks HTTP (services/http_listener.cpp, on the HTTP library). It
// sits behind a factory so that only a process that serves loads that library: where the file
// is linked in it sets the factory at start-up; quarnix loads it in a module when a session
// starts the server.
class WebListener {
  public:
    virtual ~WebListener() = default;
    // Binds config.host on `port` (0: a free one) and answers on threads of its own: GET of the
    // time path gets the clock's text, any other path a file of the document root; the bound
    // port, or 0 when it cannot bind.
    virtual int Listen(const GameWebServerConfig& config, std::shared_ptr<ServerClock> clock, int port) = 0;
    // Returns once no request is being answered any more.
    virtual void Stop() = 0;
};
using WebListenerFactory = std::unique_ptr<WebListener> (*)();
void SetWebListenerFactory(WebListenerFactory factory);
bool HasWebListener();

// The game's web server: GET of the time path answers the clock's date text; every other GET
// path is a file of the document root (404 when it is missing or refused). Answers on threads of
// its own between Start and Stop.
class GameWebServer {
  public:
    explicit GameWebServer(GameWebServerConfig config);
    ~GameWebServer();
    GameWebServer(const GameWebServer&) = delete;
    GameWebServer& operator=(const GameWebServer&) = delete;

    // Binds and starts answering; false (logged) when the address cannot be bound. After a Stop
    // it binds the port it had before, so clients keep their address.
    bool Start();
    void Stop();
    bool Running() const;

    int Port() const { return port_; }
    // "http://HOST:PORT", for the game's web addresses.
    std::string BaseUrl() const;
    ServerClock& clock() { return *clock_; }

  private:
    GameWebServerConfig config_;
    std::shared_ptr<ServerClock> clock_ = std::make_shared<ServerClock>();
    std::unique_ptr<WebListener> listener_;
    int port_ = 0;
};

}  // namespace services
