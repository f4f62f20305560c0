/*
 * Runs the game's web server until SIGINT or SIGTERM arrives, then stops it and exits with 0. The
 * command line is read in full first, because the settings file it may name has to be loaded
 * before the server's configuration is filled from it. The clock is set and the stop signals are
 * blocked before the server starts. A usage error exits with 2, a server that does not start with
 * 1.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include <charconv>

#include "app/session.h"
#include "engine/settings/settings.h"
#include "services/game_web_server.h"

// quarnix-server: the game's web server as its own process, for a deployment or for tests that
// want the server apart from the game.
namespace {

constexpr const char* kUsage =
    "usage: quarnix-server [--port N] [--host ADDR] [--root DIR] [--settings FILE]\n"
    "                      [--date yyyy-MM-dd --time HH:mm:ss | --offset-seconds N]\n"
    "  GET of the time path (setting \"web.timeUrl\", default /time) answers yyyy-MM-dd/HH:mm:ss;\n"
    "  every other GET path is a file under the root (default: the game's data/www).\n"
    "  --port N            port to listen on (default 0: a free one, printed at start)\n"
    "  --host ADDR         address to bind (default 127.0.0.1; the game fetches plain http\n"
    "                      only from loopback, so a remote server goes behind https)\n"
    "  --date, --time      a fixed date and time that stands still (both together)\n"
    "  --offset-seconds N  this machine's local clock moved by N seconds\n"
    "  without either, the date is this machine's local clock.\n";

// Succeeds only when the whole text is the number: "80x" parses as 80, but end stops at the x, so
// it is refused. Empty text, a leading space or plus sign and a value too large for T fail too.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "quarnix-server: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    services::GameWebServerConfig config;
    std::string date, time;
    std::string offset;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option from here on takes a value, so this runs before the name is looked at: an
        // unknown option in last place is reported as lacking its value.
        if (i + 1 >= argc) return Fail(std::string(a) + " needs a value");
        std::string value = argv[++i];
        if (a == "--port") {
            // 0 passes and asks for a free port; 70000 is refused.
            if (!ReadNumber(value, config.port) || config.port < 0 || config.port > 65535)
                return Fail("--port needs a port number");
        } else if (a == "--host") {
            config.host = value;
        } else if (a == "--root") {
            root = value;
        } else if (a == "--settings") {
            options.settingsFile = value;
        } else if (a == "--date") {
            date = value;
        } else if (a == "--time") {
            time = value;
        } else if (a == "--offset-seconds") {
            offset = value;
        } else {
            return Fail("unknown option " + std::string(a));
        }
    }
    // Must follow the loop, since --settings can stand anywhere on the line, and precede the reads
    // of the settings below.
    app::LoadBuildSettings(options);
    config.documentRoot = root.empty() ? app::Session::GameDataDir() / "www" : std::filesystem::path(root);
    config.timePath = engine::CurrentSettings().GetString("web.timeUrl", "/time");
    config.ReadLimitsFromSettings();
    services::GameWebServer server(config);

    // Either option alone enters here, so a lone --date is not passed over in favour of the local
    // clock.
    if (!date.empty() || !time.empty()) {
        auto d = engine::Date::Parse(date);
        auto t = engine::TimeOfDay::Parse(time);
        if (!d || !t) return Fail("--date yyyy-MM-dd and --time HH:mm:ss go together");
        if (!offset.empty()) return Fail("--offset-seconds does not go with a fixed date");
        server.clock().SetFixed({*d, *t});
    } else if (!offset.empty()) {
        // The offset stays text until here so that empty can mean "not given"; -3600 sets the
        // clock one hour back.
        std::int64_t seconds = 0;
        if (!ReadNumber(offset, seconds)) return Fail("--offset-seconds needs a whole number");
        server.clock().SetOffsetSeconds(seconds);
    }

    // The answering threads must not take the stop signals: this thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits its creator's signal mask, so this has to come before Start. sigwait
    // also needs the signals blocked: otherwise their default action would end the process before
    // Stop runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    if (!server.Start()) return 1;
    std::printf("quarnix-server: listening on %s\n", server.BaseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a parent process would not see the
    // address while this thread waits below.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
