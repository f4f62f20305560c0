#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Options shared by every command.
struct Options {
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string lang;
    std::string settingsFile;
    std::vector<std::string> rest;  // the command's own arguments
};

// Parses the shared options; an error message when they cannot be parsed.
std::optional<std::string> ParseOptions(int argc, char** argv, int first, Options& out);

// A command of the quarnix executable. Each command file registers its own with QX_COMMAND.
struct Command {
    std::string name;
    std::string usage;    // one line, e.g. "state dump [--data-dir DIR]"
    std::string summary;  // what it does
    std::function<int(const Options&)> run;
};
void RegisterCommand(Command command);
const std::vector<Command>& Commands();

// What `quarnix` without a command does: the window on the title scene, or, when no display can
// be opened, the reason in one line and a headless stage-1 battle.
int RunDefault(const Options& options);

}  // namespace app

#define QX_COMMAND_CONCAT_(a, b) a##b
#define QX_COMMAND_CONCAT(a, b) QX_COMMAND_CONCAT_(a, b)
#define QX_COMMAND(name, usage, summary, run)                                  \
    static const bool QX_COMMAND_CONCAT(qxCommandRegistered_, __LINE__) = [] { \
        ::app::RegisterCommand({name, usage, summary, run});                   \
        return true;                                                           \
    }()
