#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/modules.h"
#include "app/window_module.h"

// quarnix window, quarnix shot, and the game started without a command: the commands are known
// here, their work is done by the window module, loaded when one of them runs.
namespace app {

const WindowEntries* LoadWindowModule(std::string* why) {
    static const WindowEntries* entries = nullptr;
    static std::string failure;
    if (entries) return entries;
    if (failure.empty()) {
        if (void* handle = LoadModule(QUARNIX_WINDOW_MODULE, &failure)) {
            using Entries = const WindowEntries* (*)();
            if (auto find = reinterpret_cast<Entries>(dlsym(handle, "QuarnixWindowEntries"))) entries = find();
            if (!entries) failure = std::string("the module ") + QUARNIX_WINDOW_MODULE + " has no entries";
        }
    }
    if (!entries && why) *why = failure;
    return entries;
}

namespace {

int RunInModule(const char* command, int (*WindowEntries::*entry)(const Options&), const Options& options) {
    std::string why;
    const WindowEntries* entries = LoadWindowModule(&why);
    if (!entries) {
        std::fprintf(stderr, "quarnix %s: %s\n", command, why.c_str());
        return 1;
    }
    return (entries->*entry)(options);
}

int RunWindow(const Options& options) {
    return RunInModule("window", &WindowEntries::runWindow, options);
}

int RunShot(const Options& options) {
    return RunInModule("shot", &WindowEntries::runShot, options);
}

}  // namespace

int RunDefault(const Options& options) {
    std::string why;
    const WindowEntries* entries = LoadWindowModule(&why);
    const int rc = entries ? entries->playInWindow(options, &why) : 1;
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
QX_COMMAND("shot", "shot --scene NAME|#INDEX [--seconds S] [--autopilot] [--hold KEY] --out FILE.png [--size WxH]",
           "draw one frame of a scene after S game seconds to a PNG, without a display", RunShot);

}  // namespace app
