#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/session.h"
#include "battle/autopilot.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/window/front_end.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/window_look.h"

// quarnix window, quarnix shot, and the game started without a command: the game in a window.
namespace app {
namespace {

struct WindowOptions {
    std::string scene;  // a name, or "#N" for a build index; empty for the title
    int width = 1280;
    int height = 720;
    double seconds = 1;  // shot: game seconds before the picture
    bool autopilot = false;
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

// The game's tables and the look, read before any scene; the reason on stderr when one fails.
std::optional<engine::window::Look> PrepareGame(const char* command) {
    if (!scenes::LoadStageTableFile(Session::GameDataDir() / "stages.json") ||
        !scenes::LoadSupportUnitTableFile(Session::GameDataDir() / "support_units.json")) {
        std::fprintf(stderr, "quarnix %s: the game's tables cannot be read (see the log)\n", command);
        return std::nullopt;
    }
    std::string error;
    auto look = scenes::LoadWindowLookFile(Session::GameDataDir() / "window.json", error);
    if (!look) std::fprintf(stderr, "quarnix %s: %s\n", command, error.c_str());
    return look;
}

// Opens the window and plays until it is closed; 1 when the window or the scene cannot be opened,
// with `why` set for the first.
int PlayInWindow(const Options& options, const WindowOptions& win, std::string* why) {
    Session session(options);
    session.StartLocalServer();
    auto look = PrepareGame("window");
    if (!look) return 1;
    engine::window::FrontEndOptions fe;
    fe.display.width = win.width;
    fe.display.height = win.height;
    fe.look = std::move(*look);
    auto front = engine::window::FrontEnd::Open(std::move(fe), why);
    if (!front) return 1;
    engine::World world;
    scenes::RegisterAllScenes(world.scenes());
    auto commit = session.CommitEachFrame(world);
    const int index = SceneIndex(world.scenes(), win.scene);
    if (index < 0 || !world.LoadSceneNow(index)) {
        std::fprintf(stderr, "quarnix window: no scene %s in the build\n", win.scene.c_str());
        return 2;
    }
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
                     "--out FILE.png [--size WxH]\n",
                     error->c_str());
        return 2;
    }
    Session session(options);
    session.StartLocalServer();
    auto look = PrepareGame("shot");
    if (!look) return 1;
    engine::window::FrontEndOptions fe;
    fe.display = {win.width, win.height, "Quarnix", "offscreen", false};
    fe.look = std::move(*look);
    fe.sound = false;
    std::string why;
    auto front = engine::window::FrontEnd::Open(std::move(fe), &why);
    if (!front) {
        std::fprintf(stderr, "quarnix shot: %s\n", why.c_str());
        return 1;
    }
    engine::World world;
    scenes::RegisterAllScenes(world.scenes());
    auto commit = session.CommitEachFrame(world);
    const int index = SceneIndex(world.scenes(), win.scene);
    if (index < 0 || !world.LoadSceneNow(index)) {
        std::fprintf(stderr, "quarnix shot: no scene %s in the build\n", win.scene.c_str());
        return 2;
    }
    std::optional<battle::Autopilot> pilot;
    if (win.autopilot) pilot.emplace(world);
    // The game's frames at 60 a second, as the window would run them; only the last is drawn.
    const float frame = 1.0f / 60;
    while (world.clock().realTime < win.seconds) world.Frame(frame);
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

int RunDefault(const Options& options) {
    std::string why;
    const int rc = PlayInWindow(options, WindowOptions{}, &why);
    if (why.empty()) return rc;
    // No display: the game plays one battle headless, as it did before it had a window.
    std::fprintf(stderr, "quarnix: no window (%s); playing stage 1 headless\n", why.c_str());
    Options play = options;
    play.rest = {"--stage", "1", "--autopilot", "--seconds", "120"};
    for (const Command& c : Commands())
        if (c.name == "play") return c.run(play);
    return 1;
}

QX_COMMAND("window", "window [--scene NAME|#INDEX] [--size WxH]",
           "play in a window, from the title or the chosen scene", RunWindow);
QX_COMMAND("shot", "shot --scene NAME|#INDEX [--seconds S] [--autopilot] --out FILE.png [--size WxH]",
           "draw one frame of a scene after S game seconds to a PNG, without a display", RunShot);

}  // namespace app
