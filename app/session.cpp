#include "app/session.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "app/modules.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/crypto/openssl_algorithms.h"
#include "engine/device/device.h"
#include "engine/http/shared_openssl_config.h"
#include "engine/log.h"
#include "engine/physics/layers.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/data_dir_lock.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/random.h"
#include "engine/settings/settings.h"
#include "services/game_web_server.h"
#include "state/security_player_prefs.h"
#include "services/web_addresses.h"

namespace app {

std::filesystem::path Session::GameDataDir() {
    // Run from the source tree, or from anywhere with the tree this binary was built from.
    if (std::filesystem::exists("data/settings.json")) return "data";
    return std::filesystem::path(QUARNIX_SOURCE_DIR) / "data";
}

void LoadBuildSettings(const Options& options) {
    std::filesystem::path settings = options.settingsFile.empty()
                                         ? Session::GameDataDir() / "settings.json"
                                         : std::filesystem::path(options.settingsFile);
    engine::InstallSettings(engine::Settings::LoadFile(settings));
    engine::LayerMask::LoadTableFile(Session::GameDataDir() / "layers.json");
}

Session::Session(const Options& options, LocalServerStart serverStart) {
    LoadBuildSettings(options);
    engine::SetDataDirFromCommandLine(options.dataDir.empty() ? std::nullopt
                                                              : std::optional<std::string>(options.dataDir));
    std::string lockError;
    dataDirLock_ = engine::DataDirLock::Acquire(engine::DataDir(), &lockError);
    if (!dataDirLock_) {
        // Two writers would undo each other's purchases; the second one stops before reading.
        std::fprintf(stderr, "quarnix: %s; stop it first (or give another --data-dir)\n", lockError.c_str());
        std::exit(kDataDirBusyExitStatus);
    }
    state::SecurityPlayerPrefs::DeriveKeysAhead();  // while the store and the tables are read
    engine::FetchAlgorithmsAhead();                 // what the first read hashes and decrypts with
    if (serverStart == LocalServerStart::kAtOnce) {
        // The HTTP client first: a thread made while the server's libraries load would wait for them.
        engine::platform::http();
        BeginLocalServer();
    }
    engine::WarnIfDataDirIsShared(engine::DataDir());
    engine::InstallPreferenceStore(engine::OpenPreferenceStore(engine::DataDir()));
    engine::platform::Install(std::unique_ptr<engine::Device>(
        std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage(options.lang))));
    const engine::ScreenSize screen = engine::platform::device().Screen();
    engine::Camera::SetScreenSize(screen.width, screen.height);
    engine::Rng().Seed(options.seed);
}

Session::~Session() {
    engine::Prefs().CommitPending();
    if (serverStart_.valid()) serverStart_.get();  // begun, never finished: its server stops here
    if (networkStart_.valid()) networkStart_.wait();
}

void Session::BeginLocalServer() {
    if (networkStart_.valid() || localServer_) return;
    std::optional<services::GameWebServerConfig> config;
    if (engine::CurrentSettings().GetString("web.serverBase", "").empty()) {
        config.emplace();
        // A test or a build may serve documents of its own (setting "web.documentRoot").
        const std::string root = engine::CurrentSettings().GetString("web.documentRoot", "");
        config->documentRoot = root.empty() ? GameDataDir() / "www" : std::filesystem::path(root);
        config->timePath = engine::CurrentSettings().GetString("web.timeUrl", "/time");
        config->ReadLimitsFromSettings();
    }
    std::promise<ServerStart> started;
    serverStart_ = started.get_future();
    // The settings are read above, on the calling thread. libcurl is not loaded ahead: the
    // requests to this server do without it, and the HTTP client loads it for any other address.
    networkStart_ =
        std::async(std::launch::async, [config = std::move(config), started = std::move(started)]() mutable {
            started.set_value(config ? StartServer(*config) : ServerStart{});
            engine::ReadHeldBackSharedOpenSslConfig();  // held back by StartServer, read beside the game
        });
}

Session::ServerStart Session::StartServer(const services::GameWebServerConfig& config) {
    ServerStart result;
    // The module's HTTP library sets libssl up when it loads, which would read the system's
    // OpenSSL configuration then; the server never uses TLS, so that reading waits until the
    // server runs (and anything that uses TLS reads it first).
    if (!services::HasWebListener()) engine::HoldBackSharedOpenSslConfig();
    if (!LoadWebListener(&result.error)) {
        result.error = "game web server: " + result.error;
        return result;
    }
    auto server = std::make_unique<services::GameWebServer>(config);
    if (server->Start()) result.server = std::move(server);  // else it has logged why
    return result;
}

bool Session::FinishLocalServer() {
    if (!serverStart_.valid()) return localServer_ != nullptr;
    ServerStart started = serverStart_.get();
    if (!started.error.empty()) engine::LogError(started.error);
    if (!started.server) return false;
    services::SetLocalServerBase(started.server->BaseUrl());
    localServer_ = std::move(started.server);
    return true;
}

engine::Subscription Session::CommitEachFrame(engine::World& world) {
    return world.AddPass(engine::FramePass::EndOfFrame, [] { engine::Prefs().CommitPending(); });
}

}  // namespace app
