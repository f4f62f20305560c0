/*
 * Looks up the first argument in a command registry, hands the remaining arguments to the command
 * found, and returns what it returns as the exit status. An unknown command or an option that
 * cannot be parsed ends with status 2 before any command runs. Without arguments the default run
 * starts with untouched options.
 */
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/commands.h"

namespace app {

void RegisterCommand(Command command) {
    // The cast is sound because the vector behind the const reference is itself not const. Going
    // through Commands() also creates it on first use, so commands can register from static
    // initialisers in any order.
    const_cast<std::vector<Command>&>(Commands()).push_back(std::move(command));
}

const std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace app

namespace {

void PrintHelp() {
    std::puts("usage: quarnix [COMMAND [options]]\n"
              "without a command: the game in a window on its title (without a display: one\n"
              "headless stage-1 battle played by the autopilot)\ncommands:");
    // A copy, so that sorting for display leaves the registry's own order alone.
    auto commands = app::Commands();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (const auto& c : commands) std::printf("  %-44s %s\n", c.usage.c_str(), c.summary.c_str());
    std::puts(
        "options of every command:\n"
        "  --seed N        seed of the random generator (default: from the clock)\n"
        "  --data-dir DIR  where progress is kept (default $QUARNIX_DATA_DIR, else\n"
        "                  $XDG_DATA_HOME/quarnix, else ~/.local/share/quarnix)\n"
        "  --lang NAME     device language: Korean, English, ... (default $QUARNIX_LANG, else the locale)\n"
        "  --settings FILE build settings (default data/settings.json)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= 1) {
        // No command: the game in a window on its title, or one headless battle without a display.
        app::Options options;
        return app::RunDefault(options);
    }
    std::string_view name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        PrintHelp();
        return 0;
    }
    const auto& commands = app::Commands();
    auto it =
        std::find_if(commands.begin(), commands.end(), [&](const app::Command& c) { return c.name == name; });
    if (it == commands.end()) {
        std::fprintf(stderr, "quarnix: unknown command '%.*s' (try: quarnix help)\n",
                     static_cast<int>(name.size()), name.data());
        return 2;
    }
    app::Options options;
    // Parsing starts at index 2, past the program's name and the command's.
    if (auto error = app::ParseOptions(argc, argv, 2, options)) {
        std::fprintf(stderr, "quarnix %s: %s\n", it->name.c_str(), error->c_str());
        return 2;
    }
    return it->run(options);
}
