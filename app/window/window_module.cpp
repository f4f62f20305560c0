#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/commands.h"
#include "app/session.h"
#include "app/window_module.h"
#include "battle/autopilot.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/window/front_end.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/window_look.h"
#include "scenes/world_boss_table.h"

// quarnix window, quarnix shot, and the game started without a command: the game in a window.
// Built into the window module; the executable registers the commands and loads this on use.
namespace app {
namespace {

struct WindowOptions {
    std::string scene;  // a name, or "#N" for a build index; empty for the title
    int width = 1280;
    int height = 720;
    double seconds = 1;  // shot: game seconds before the picture
    bool autopilot = false;
    std::string hold;  // shot: a key held down through the window from the start (w: walk up)
    std::string out;
};

bool ParseSize(const std::string& v, int& w, int& h) {
    const auto x = v.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& n) {
        return !s.empty() && std::from_chars(s.data(), s.data() + s.size(), n).ptr == s.data() + s.size() &&
               n >= 160 && n <= 7680;
    };
    return number(std::string_view(v).substr(0, x), w) && number(std::string_view(v).substr(x + 1), h);
}

std::optional<std::string> ParseWindow(const std::vector<std::string>& args, bool shot, WindowOptions& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--scene") {
            const std::string* v = next();
            if (!v || v->empty()) return "--scene needs a scene name or #INDEX";
            out.scene = *v;
        } else if (a == "--size") {
            const std::string* v = next();
            if (!v || !ParseSize(*v, out.width, out.height)) return "--size needs WIDTHxHEIGHT (160 to 7680)";
        } else if (shot && a == "--seconds") {
            const std::string* v = next();
            double s = 0;
            auto r = v ? std::from_chars(v->data(), v->data() + v->size(), s) : std::from_chars_result{};
            if (!v || r.ec != std::errc() || r.ptr != v->data() + v->size() || !(s >= 0) || s > 3600)
                return "--seconds needs game seconds from 0 to 3600";
            out.seconds = s;
        } else if (shot && a == "--hold") {
            const std::string* v = next();
            if (!v || SDL_GetKeyFromName(v->c_str()) == SDLK_UNKNOWN) return "--hold needs a key name (w, left, space)";
            out.hold = *v;
        } else if (shot && a == "--autopilot") {
            out.autopilot = true;
        } else if (shot && a == "--out") {
            const std::string* v = next();
            if (!v || v->empty()) return "--out needs a file name";
            out.out = *v;
        } else {
            return "unknown option " + a;
        }
    }
    if (shot && out.scene.empty()) return "give the scene with --scene";
    if (shot && out.out.empty()) return "give the picture's file with --out";
    return std::nullopt;
}

// The build index of a scene given by name or "#INDEX", or -1.
int SceneIndex(const engine::SceneRegistry& scenes, const std::string& scene) {
    if (scene.empty()) return scenes::kTitle;
    if (scene[0] == '#') {
        int n = -1;
        std::string_view digits = std::string_view(scene).substr(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), n).ptr != digits.data() + digits.size())
            return -1;
        return scenes.Find(n) ? n : -1;
    }
    const auto* entry = scenes.Find(scene);
    return entry ? entry->index : -1;
}

// The game's tables, read before any scene; the reason on stderr when one fails.
bool LoadTables(const char* command) {
    if (scenes::LoadStageTableFile(Session::GameDataDir() / "stages.json") &&
        scenes::LoadSupportUnitTableFile(Session::GameDataDir() / "support_units.json") &&
        scenes::LoadWorldBossTableFile(Session::GameDataDir() / "world_bosses.json"))
        return true;
    std::fprintf(stderr, "quarnix %s: the game's tables cannot be read (see the log)\n", command);
    return false;
}

// The window with the game's look; null with the reason in `why`.
std::unique_ptr<engine::window::FrontEnd> OpenFrontEnd(const WindowOptions& win, bool offscreen, std::string* why) {
    std::string error;
    auto look = scenes::LoadWindowLookFile(Session::GameDataDir() / "window.json", error);
    if (!look) {
        *why = error;
        return nullptr;
    }
    engine::window::FrontEndOptions fe;
    fe.display = {win.width, win.height, "Quarnix", offscreen ? "offscreen" : "", !offscreen};
    fe.look = std::move(*look);
    fe.sound = !offscreen;
    return engine::window::FrontEnd::Open(std::move(fe), why);
}

// Loads the game's tables, then the chosen scene into the world; 0, or the exit status with the
// reason on stderr.
int OpenScene(engine::World& world, const WindowOptions& win, const char* command) {
    if (!LoadTables(command)) return 1;
    scenes::RegisterAllScenes(world.scenes());
    const int index = SceneIndex(world.scenes(), win.scene);
    if (index < 0 || !world.LoadSceneNow(index)) {
        std::fprintf(stderr, "quarnix %s: no scene %s in the build\n", command, win.scene.c_str());
        return 2;
    }
    return 0;
}

// Opens the window and plays until it is closed. Without a window: 1, with the reason in `why`.
int PlayInWindow(const Options& options, const WindowOptions& win, std::string* why) {
    // The display is tried first, so that a machine without one starts nothing else.
    auto front = OpenFrontEnd(win, false, why);
    if (!front) return 1;
    Session session(options);
    session.StartLocalServer();
    engine::World world;
    auto commit = session.CommitEachFrame(world);
    if (int rc = OpenScene(world, win, "window")) return rc;
    front->Run(world);
    // Closing the window is the game quitting: what the frame left unsaved is written now.
    engine::Prefs().CommitPending();
    return 0;
}

int RunWindow(const Options& options) {
    WindowOptions win;
    if (auto error = ParseWindow(options.rest, false, win)) {
        std::fprintf(stderr, "quarnix window: %s\nusage: quarnix window [--scene NAME|#INDEX] [--size WxH]\n",
                     error->c_str());
        return 2;
    }
    std::string why;
    int rc = PlayInWindow(options, win, &why);
    if (!why.empty()) std::fprintf(stderr, "quarnix window: %s\n", why.c_str());
    return rc;
}

int RunShot(const Options& options) {
    WindowOptions win;
    if (auto error = ParseWindow(options.rest, true, win)) {
        std::fprintf(stderr,
                     "quarnix shot: %s\nusage: quarnix shot --scene NAME|#INDEX [--seconds S] [--autopilot] "
                     "[--hold KEY] --out FILE.png [--size WxH]\n",
                     error->c_str());
        return 2;
    }
    std::string why;
    auto front = OpenFrontEnd(win, true, &why);
    if (!front) {
        std::fprintf(stderr, "quarnix shot: %s\n", why.c_str());
        return 1;
    }
    Session session(options);
    session.StartLocalServer();
    engine::World world;
    auto commit = session.CommitEachFrame(world);
    if (int rc = OpenScene(world, win, "shot")) return rc;
    std::optional<battle::Autopilot> pilot;
    if (win.autopilot) pilot.emplace(world);
    // The game's frames at 60 a second, as the window would run them; only the last is drawn,
    // unless a held key must go through the window's events every frame.
    const float frame = 1.0f / 60;
    if (!win.hold.empty()) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = front->WindowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDL_GetKeyFromName(win.hold.c_str());
        SDL_PushEvent(&e);
    }
    while (world.clock().realTime < win.seconds) {
        if (win.hold.empty())
            world.Frame(frame);
        else
            front->Step(world, frame);
    }
    front->Step(world, frame);
    if (!front->SavePng(win.out, &why)) {
        std::fprintf(stderr, "quarnix shot: %s\n", why.c_str());
        return 1;
    }
    std::printf("%s: %s after %.2f s, %dx%d\n", win.out.c_str(), world.ActiveSceneName().c_str(),
                world.clock().realTime, front->Width(), front->Height());
    return 0;
}

}  // namespace
}  // namespace app

extern "C" const app::WindowEntries* QuarnixWindowEntries() {
    static const app::WindowEntries entries{&app::RunWindow, &app::RunShot,
                                            [](const app::Options& options, std::string* why) {
                                                return app::PlayInWindow(options, app::WindowOptions{}, why);
                                            }};
    return &entries;
}
