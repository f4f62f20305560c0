#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/commands.h"
#include "engine/core/event.h"
#include "engine/platform/data_dir_lock.h"

namespace engine {
class World;
}
namespace services {
class GameWebServer;
struct GameWebServerConfig;
}

namespace app {

// The exit status of a command whose data directory another quarnix process is writing.
inline constexpr int kDataDirBusyExitStatus = 3;
// The exit status of a run whose progress could not be written to disk.
inline constexpr int kUnsavedProgressExitStatus = 4;

// What every command sets up before a world runs: the build settings, the data directory (locked
// for this process) and its preference store, the platform stand-ins and the random seed.
class Session {
  public:
    // Whether the session begins the local server itself (BeginLocalServer), as soon as its data
    // directory is locked: the server's module then loads beside the store's opening too.
    enum class LocalServerStart { kByCaller, kAtOnce };

    explicit Session(const Options& options, LocalServerStart serverStart = LocalServerStart::kByCaller);
    ~Session();

    // Writes the frame's store changes at the end of each of the world's frames.
    engine::Subscription CommitEachFrame(engine::World& world);

    // Offline play: when the setting "web.serverBase" is empty, starts the game's web server in
    // this process on a loopback port and points the game's web addresses at it, so its date is
    // this machine's clock. Call before the first scene loads. False (logged) when it cannot
    // start; the game then runs as without a network.
    bool StartLocalServer() {
        BeginLocalServer();
        return FinishLocalServer();
    }
    // StartLocalServer in two steps, so that the caller reads its tables meanwhile: Begin loads
    // the server's module and starts the server on a thread of its own; Finish waits for it and
    // points the addresses at it. That load is most of a short run's start-up:
    // Begin as early as possible (while a library loads, another thread only waits when it creates
    // a thread or sets up its thread-local state). A session that begins and never finishes stops
    // the server when it ends.
    void BeginLocalServer();
    bool FinishLocalServer();
    // The in-process server, or null (a remote server, or not started).
    services::GameWebServer* LocalServer() { return localServer_.get(); }

    // The folder of the game's data files (balance tables, settings).
    static std::filesystem::path GameDataDir();

  private:
    // What the server's start came to: the running server, or null with what to log.
    struct ServerStart {
        std::unique_ptr<services::GameWebServer> server;
        std::string error;
    };
    static ServerStart StartServer(const services::GameWebServerConfig& config);

    // The server's module and its start (see BeginLocalServer), most of a short run's start-up;
    // waited for when the session ends.
    std::future<void> networkStart_;
    std::future<ServerStart> serverStart_;
    std::optional<engine::DataDirLock> dataDirLock_;
    std::unique_ptr<services::GameWebServer> localServer_;
};

// Reads the build settings (--settings FILE, else the game's data/settings.json).
void LoadBuildSettings(const Options& options);

}  // namespace app
