#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace engine {
class World;
}
namespace battle {
class Autopilot;
}

// `quarnix play` runs stages and the training room itself; every other scene kind (an arena, a
// side mode) adds a play mode in a file of its own: the --scene names it takes, its own options,
// how the run enters the scene, when it ends and what it adds to the report.
namespace app {

// What the command line asked for, as the play command parsed it.
struct PlayRequest {
    std::string scene;  // the --scene value the mode was chosen by
    double seconds = 300;
    bool secondsGiven = false;
    bool autopilot = false;
    bool skills = false;
    // The mode's own options as given: "--difficulty" -> "2"; a flag maps to "".
    std::map<std::string, std::string> options;

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    // The option's value, or `fallback` when it was not given.
    std::string Get(const std::string& option, const std::string& fallback = "") const;
};

struct PlayMode {
    std::vector<std::string> scenes;        // the --scene values it takes
    std::vector<std::string> valueOptions;  // its options that take a value, e.g. "--difficulty"
    std::vector<std::string> flagOptions;   // its options without one, e.g. "--defence"
    std::string usage;                      // one help line, e.g. "--scene boss|boss2 --difficulty 0|1|2"

    // Every hook is optional.
    // Checks the option values before anything runs; an error message refuses the run.
    std::function<std::optional<std::string>(const PlayRequest&)> check;
    // Gets the battle going: stores what the run needs and loads the scene (through the screens a
    // player would use, where the mode says so). Without it the play command loads the scene by
    // name. An error message stops the run with exit status 1.
    std::function<std::optional<std::string>(const PlayRequest&, engine::World&)> enter;
    // After each frame, once the battle is running (steering, timers of the mode's own).
    std::function<void(engine::World&)> frame;
    // After each frame, when the run has the autopilot: steers it towards the mode's own goals
    // (an arena's shield boxes), e.g. with HeadFor.
    std::function<void(engine::World&, battle::Autopilot&)> steer;
    // True when the run has reached the mode's own end (a boss's death and its crates opened, a
    // time limit, a base destroyed). Such an end is not reported as a pause.
    std::function<bool(engine::World&)> done;
    // Adds the mode's fields to the report; `text` receives lines for the text report.
    std::function<void(engine::World&, engine::Json& report, std::vector<std::string>& text)> report;
};

void RegisterPlayMode(PlayMode mode);
const std::vector<PlayMode>& PlayModes();
// The mode that takes this --scene value, or none.
const PlayMode* FindPlayMode(const std::string& scene);

}  // namespace app

#define QX_PLAY_MODE_CONCAT_(a, b) a##b
#define QX_PLAY_MODE_CONCAT(a, b) QX_PLAY_MODE_CONCAT_(a, b)
// Registers a play mode from a static initialiser: QX_PLAY_MODE(MakeArenaMode());
#define QX_PLAY_MODE(make)                                                      \
    static const bool QX_PLAY_MODE_CONCAT(qxPlayModeRegistered_, __LINE__) = [] { \
        ::app::RegisterPlayMode(make);                                          \
        return true;                                                            \
    }()
