/*
 * Runs a script of commands against a headless world, adding to the general script runner the
 * commands for stored state, the game's web server, fetches and the autopilot. The run sets up the
 * session first, then the data tables, the local server, a tracking HTTP client, the world and
 * last the runner, and the locals go in reverse order, so nothing outlives what it refers to.
 * Before each frame the tracking client delivers the answers still outstanding. The help path
 * registers the same commands with a null session and network, so they can be listed without
 * starting any of this.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/commands.h"
#include "app/session.h"
#include "battle/autopilot.h"
#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "engine/http/curl_http_client.h"
#include "engine/http/http_settings.h"
#include "engine/http/tracking_http_client.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/script/ui_script_runner.h"
#include "engine/settings/settings.h"
#include "engine/text/number_text.h"
#include "scenes/scene_catalog.h"
#include "scenes/defence_table.h"
#include "scenes/side_mode_table.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/final_boss_table.h"
#include "scenes/world_boss_table.h"
#include "texts/text_table.h"
#include "services/game_web_server.h"
#include "services/web_addresses.h"
#include "state/data_manager.h"
#include "state/property_text.h"

// quarnix script: plays scenes headless from a script, as the end-to-end checks of the screens do.
namespace app {
namespace {

using engine::ScriptCommand;
using engine::UiScriptRunner;

constexpr const char* kUsage = "usage: quarnix script FILE|- [--data-dir DIR] [--seed N] [--lang NAME]\n";

// The index is not checked. It is covered by the smallest argument count each command registers,
// or, in `server`, by the count tested beside the command word.
const std::string& Arg(const ScriptCommand& c, std::size_t i) {
    return c.args[i].text;
}

// The failure is already reported here, so a caller that gets nullopt only returns false.
std::optional<state::PropertyId> Property(UiScriptRunner& r, const std::string& name) {
    auto id = state::FindProperty(name);
    if (!id) r.Fail("no stored property '" + name + "'");
    return id;
}

void AddStateCommands(UiScriptRunner& runner) {
    runner.AddCommand(
        {"property", "property NAME", "print a stored property: NAME: VALUE", 1, 1},
        [](UiScriptRunner& r, const ScriptCommand& c) {
            auto id = Property(r, Arg(c, 0));
            if (!id) return false;
            r.out() << Arg(c, 0) << ": "
                    << engine::ScriptShownText(state::PropertyText(state::DataManager::Get(*id))) << "\n";
            return true;
        });
    runner.AddCommand({"expect-property", "expect-property NAME VALUE",
                       "fail unless the stored property reads VALUE (as property prints it)", 2, 2, true},
                      [](UiScriptRunner& r, const ScriptCommand& c) {
                          auto id = Property(r, Arg(c, 0));
                          if (!id) return false;
                          // The comparison is between texts, not values, so a number has to be
                          // spelled the way PropertyText spells it: where that gives 5, an
                          // expected 05 fails.
                          std::string value = state::PropertyText(state::DataManager::Get(*id));
                          if (value != Arg(c, 1))
                              return r.Fail(Arg(c, 0) + " is " + value + ", expected " + Arg(c, 1));
                          return true;
                      });
    runner.AddCommand(
        {"set", "set NAME VALUE", "write a stored property (with its setter's effects)", 2, 2, true},
        [](UiScriptRunner& r, const ScriptCommand& c) {
            auto id = Property(r, Arg(c, 0));
            if (!id) return false;
            // The stored type decides how the text is parsed, and text that does not fit it fails
            // before anything is written.
            const state::PropertyInfo& info = state::Info(*id);
            auto value = state::ParsePropertyValue(info.type, Arg(c, 1));
            if (!value)
                return r.Fail("'" + Arg(c, 1) + "' is not a " + std::string(state::TypeName(info.type)));
            state::DataManager::Set(*id, *value);
            return true;
        });
    runner.AddCommand(
        {"pref", "pref KEY", "print a plain preference key as an integer: KEY: N (or: KEY: none)", 1, 1},
        [](UiScriptRunner& r, const ScriptCommand& c) {
            auto& prefs = engine::Prefs();
            // The key is looked for first because GetInt alone would give its fallback 0 for a
            // missing key, which would look the same as a stored 0.
            r.out() << Arg(c, 0) << ": "
                    << (prefs.HasKey(Arg(c, 0)) ? std::to_string(prefs.GetInt(Arg(c, 0), 0)) : "none")
                    << "\n";
            return true;
        });
    runner.AddCommand({"set-pref", "set-pref KEY N", "write an integer to a plain preference key", 2, 2},
                      [](UiScriptRunner& r, const ScriptCommand& c) {
                          // Anything outside the 32-bit range is refused, not cut down: 2147483647
                          // is written, 2147483648 fails the command.
                          auto value = engine::ParseInt32(Arg(c, 1));
                          if (!value) return r.Fail("a plain key takes a 32-bit integer");
                          engine::Prefs().SetInt(Arg(c, 0), *value);
                          return true;
                      });
}

// `session` may be null while only the help is shown.
void AddServerCommand(UiScriptRunner& runner, Session* session) {
    runner.AddCommand(
        {"server", "server date yyyy-MM-dd HH:mm:ss | offset N | clock | down | up",
         "the game's web server: its date fixed, or this machine's clock moved by N seconds, "
         "or that clock again; or stop and start answering",
         1, 3},
        [session](UiScriptRunner& r, const ScriptCommand& c) {
            // Asked for at each command, not once at registration. It is null when the session has
            // no server of its own, and also when there is no session.
            services::GameWebServer* server = session ? session->LocalServer() : nullptr;
            if (!server)
                return r.Fail(
                    "the game's web server is not in this process (web.serverBase is set); its clock is its "
                    "own");
            const std::string& what = Arg(c, 0);
            const std::size_t count = c.args.size();
            // Each form needs both its word and its exact argument count, because the registered
            // range of 1 to 3 cannot tell the forms apart. `server down now` therefore reaches the
            // usage message and stops nothing.
            if (what == "date" && count == 3) {
                auto date = engine::Date::Parse(Arg(c, 1));
                auto time = engine::TimeOfDay::Parse(Arg(c, 2));
                // Both parts are parsed before the clock is touched, so a good date with a bad
                // time leaves the clock as it was.
                if (!date || !time) return r.Fail("usage: server date yyyy-MM-dd HH:mm:ss");
                server->clock().SetFixed({*date, *time});
            } else if (what == "offset" && count == 2) {
                // The number counts whole seconds: 86400 puts the server one day ahead of this
                // machine.
                auto seconds = engine::ParseInt64(Arg(c, 1));
                if (!seconds) return r.Fail("usage: server offset N (whole seconds)");
                server->clock().SetOffsetSeconds(*seconds);
            } else if (what == "clock" && count == 1) {
                server->clock().UseLocalClock();
            } else if (what == "down" && count == 1) {
                server->Stop();
            } else if (what == "up" && count == 1) {
                if (!server->Start()) return r.Fail("the server could not take its port again");
            } else {
                return r.Fail("usage: server date yyyy-MM-dd HH:mm:ss | offset N | clock | down | up");
            }
            return true;
        });
}

void AddAutopilotCommand(UiScriptRunner& runner) {
    // Held by the command, so it ends with the runner, before the world.
    auto pilot = std::make_shared<std::optional<battle::Autopilot>>();
    runner.AddCommand({"autopilot", "autopilot on|off",
                       "play battles through the player's input: walk toward the nearest monster, let the "
                       "auto-fire work",
                       1, 1},
                      [pilot](UiScriptRunner& r, const ScriptCommand& c) {
                          if (Arg(c, 0) == "on") {
                              // A second `on` keeps the pilot already at work, and `off` without
                              // one does nothing, so a script need not track the state.
                              if (!*pilot) pilot->emplace(r.world());
                          } else if (Arg(c, 0) == "off") {
                              pilot->reset();
                          } else {
                              return r.Fail("usage: autopilot on|off");
                          }
                          return true;
                      });
}

// `network` may be null while only the help is shown.
void AddFetchCommand(UiScriptRunner& runner, engine::TrackingHttpClient* network,
                     std::chrono::milliseconds deliveryLimit) {
    runner.AddCommand(
        {"fetch", "fetch SETTING|/PATH",
         "GET an address of the game's web server as the game would: STATUS BODY, or: network error", 1, 1},
        [network, deliveryLimit](UiScriptRunner& r, const ScriptCommand& c) {
            const std::string& what = Arg(c, 0);
            std::string url;
            if (what.starts_with("/")) {
                // Trailing slashes come off the base because the path brings its own: a base
                // ending in two slashes and the path /date join with a single slash.
                url = services::ServerBase();
                while (!url.empty() && url.back() == '/') url.pop_back();
                url += what;
            } else {
                // Without a leading slash the argument is the name of a setting that holds the
                // address.
                url = services::WebUrl(what, "");
            }
            // The finished address is tested, so both forms pass the same rule, and a refused one
            // fails before a request is made.
            if (!services::IsAllowedGameUrl(url)) return r.Fail("the game may not fetch '" + url + "'");
            auto request = engine::platform::http().Get(url);
            // Get only starts the request; its status and body can be read once the delivery has
            // finished. The wait covers all outstanding requests, so those the scene has started
            // are delivered here as well.
            if (!network || !network->DeliverAll(deliveryLimit)) return r.Fail("no answer from " + url);
            // A network error is a result to print, not a failure of the command: the script goes
            // on. Only an answer that does not arrive within the limit stops it.
            if (request->NetworkError())
                r.out() << "network error\n";
            else
                r.out() << request->Status() << " " << engine::ScriptShownText(request->Body()) << "\n";
            return true;
        });
}

// The command list comes from the runner, so whatever is to appear in it must be added before this
// call.
void PrintHelp(UiScriptRunner& runner) {
    std::cout
        << kUsage
        << "Runs the game headless and reads commands from FILE (or standard input for -), one a line;\n"
           "blank lines and lines starting with # are skipped. Each command acts between frames; the\n"
           "run stops at the first command that fails (exit status 1), at a line it cannot read (2),\n"
           "at quit or at the end of the input (0).\n\n"
           "Widgets are addressed as Component.field or Component.field[i], with the class and field\n"
           "names of the screen (MainUIManager.crystalText), or by an object path (Canvas/Menu/shareBtn).\n"
           "A text argument takes the rest of the line, or one \"quoted text\" (escapes \\\" \\\\ \\n \\t).\n"
           "With web.serverBase empty the game's web server runs in this process on a loopback port;\n"
           "its date is this machine's clock until `server` sets it. Network answers arrive before the\n"
           "next frame, so a run is the same on every machine.\n\ncommands:\n"
        << runner.CommandHelp();
    std::string classes;
    for (const std::string& name : engine::ComponentTypeNames())
        classes += (classes.empty() ? "" : ", ") + name;
    std::cout << "\ncomponent classes addressed by field: " << classes << "\n";
}

int RunScript(const Options& options) {
    // Help is recognised anywhere among the remaining arguments and comes before the count check,
    // so `script FILE --help` prints the help and does not play the file.
    const bool help = std::find_if(options.rest.begin(), options.rest.end(), [](const std::string& a) {
                          return a == "--help" || a == "-h";
                      }) != options.rest.end();
    if (help) {
        // The runner needs a world to be built; this one stays empty, with no scenes registered.
        engine::World world;
        UiScriptRunner runner(world, std::cout, std::cerr);
        AddStateCommands(runner);
        AddServerCommand(runner, nullptr);
        AddFetchCommand(runner, nullptr, {});
        AddAutopilotCommand(runner);
        PrintHelp(runner);
        return 0;
    }
    if (options.rest.size() != 1) {
        std::cerr << kUsage;
        return 2;
    }
    // Opened before the session starts, so an unreadable file ends the command with nothing set
    // up. For - it stays closed, which is how the run later knows to read standard input.
    std::ifstream file;
    if (options.rest[0] != "-") {
        file.open(options.rest[0]);
        if (!file) {
            std::cerr << "quarnix script: cannot read " << options.rest[0] << "\n";
            return 2;
        }
    }

    Session session(options);
    // Stage scenes are built from the stage and support unit tables; without them they open empty (logged).
    scenes::LoadStageTableFile(Session::GameDataDir() / "stages.json");
    // The results of these loads are not looked at: a table that cannot be read does not stop the
    // script.
    scenes::LoadSupportUnitTableFile(Session::GameDataDir() / "support_units.json");
    scenes::LoadSideModeTableFile(Session::GameDataDir() / "side_modes.json");
    scenes::LoadDefenceTableFile(Session::GameDataDir() / "defence.json");
    scenes::LoadWorldBossTableFile(Session::GameDataDir() / "world_bosses.json");
    scenes::LoadFinalBossTableFile(Session::GameDataDir() / "final_boss.json");
    texts::LoadTextTables(Session::GameDataDir() / "texts");  // without them every screen stays Korean (logged)
    // Started before the world exists, so the first scene's requests already find it answering.
    session.StartLocalServer();
    // Installing an empty pointer takes out the client now in place and hands it over, so one
    // installed earlier gets wrapped instead of replaced. Only when there was none is a curl
    // client made.
    auto inner = engine::platform::Install(std::unique_ptr<engine::HttpClient>());
    if (!inner)
        inner = std::make_unique<engine::CurlHttpClient>(
            engine::HttpConfigFromSettings(engine::CurrentSettings()));
    auto tracking = std::make_unique<engine::TrackingHttpClient>(std::move(inner));
    // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the object
    // where it is, so the reference holds as long as the platform keeps this client installed.
    engine::TrackingHttpClient& network = *tracking;
    engine::platform::Install(std::unique_ptr<engine::HttpClient>(std::move(tracking)));
    // A request ends by its own time-out at the latest.
    const auto deliveryLimit = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   engine::HttpConfigFromSettings(engine::CurrentSettings()).totalTimeout) +
                               std::chrono::seconds(5);

    engine::World world;
    scenes::RegisterAllScenes(world.scenes());
    // Held in a variable until the function ends. It is declared between the world and the runner,
    // so it goes after the runner and before the world.
    auto commits = session.CommitEachFrame(world);
    UiScriptRunner runner(world, std::cout, std::cerr);
    AddStateCommands(runner);
    AddServerCommand(runner, &session);
    AddFetchCommand(runner, &network, deliveryLimit);
    AddAutopilotCommand(runner);
    // The limit is the request time-out plus five seconds, so a time-out of 20 s waits up to 25 s.
    // Passing it here is only logged and the frame goes ahead, whereas in `fetch` it fails the
    // command.
    runner.SetBeforeFrame([&network, deliveryLimit] {
        if (!network.DeliverAll(deliveryLimit)) engine::LogWarning("script: a network answer did not arrive");
    });
    const int status = runner.Run(file.is_open() ? static_cast<std::istream&>(file) : std::cin);
    // Writes out what is still pending after the last frame; only then does the question about
    // unsaved changes tell whether the progress reached the disk.
    engine::Prefs().CommitPending();
    if (engine::Prefs().HasUnsavedChanges()) {
        std::cerr << "quarnix script: this run's progress is NOT on disk (the store could not be written; see "
                     "the log)\n";
        // The special status replaces success only. A script that failed with 1 still returns 1,
        // and the lost progress then shows only in the message.
        return status == 0 ? kUnsavedProgressExitStatus : status;
    }
    return status;
}

}  // namespace

QX_COMMAND("script", "script FILE|- [--data-dir DIR]",
           "run a scene headless from a script (--help lists its commands)", RunScript);

}  // namespace app
