#include "app/session.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/modules.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/http/curl_library.h"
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

Session::Session(const Options& options) {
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
}

bool Session::StartLocalServer() {
    const bool started = StartServer();
    // libcurl next, on a thread of its own, while the caller reads its tables: the game asks the
    // web server for the date in its first frame. Only now: while a library loads no thread can
    // be created, and the server has just created its workers.
    if (!httpLibraryLoad_.valid()) httpLibraryLoad_ = std::async(std::launch::async, [] { engine::Curl(); });
    return started;
}

bool Session::StartServer() {
    if (localServer_) return true;
    if (!engine::CurrentSettings().GetString("web.serverBase", "").empty()) return false;
    std::string why;
    if (!LoadWebListener(&why)) {
        engine::LogError("game web server: " + why);
        return false;
    }
    services::GameWebServerConfig config;
    // A test or a build may serve documents of its own (setting "web.documentRoot").
    const std::string root = engine::CurrentSettings().GetString("web.documentRoot", "");
    config.documentRoot = root.empty() ? GameDataDir() / "www" : std::filesystem::path(root);
    config.timePath = engine::CurrentSettings().GetString("web.timeUrl", "/time");
    config.ReadLimitsFromSettings();
    auto server = std::make_unique<services::GameWebServer>(config);
    if (!server->Start()) return false;
    services::SetLocalServerBase(server->BaseUrl());
    localServer_ = std::move(server);
    return true;
}

engine::Subscription Session::CommitEachFrame(engine::World& world) {
    return world.AddPass(engine::FramePass::EndOfFrame, [] { engine::Prefs().CommitPending(); });
}

}  // namespace app
