#include <cstdio>
#include <string_view>

#include "app/commands.h"

namespace {

void PrintHelp() {
    std::puts(
        "usage: quarnix COMMAND [options]\n"
        "commands:\n"
        "  demo          run a short headless engine demo and print what happened\n"
        "  state dump    print every stored property as JSON (reads only)\n"
        "  help          this text\n"
        "options:\n"
        "  --seed N        seed of the random generator (default: from the clock)\n"
        "  --data-dir DIR  where progress is kept\n"
        "  --lang NAME     device language (Korean, English, ...)\n"
        "  --settings FILE settings file (default data/settings.json)");
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "demo";
    if (command == "help" || command == "--help" || command == "-h") {
        PrintHelp();
        return 0;
    }
    app::Options options;
    if (auto error = app::ParseOptions(argc, argv, 2, options)) {
        std::fprintf(stderr, "quarnix: %s\n", error->c_str());
        return 2;
    }
    if (command == "demo") return app::RunDemo(options);
    if (command == "state") return app::RunState(options);
    std::fprintf(stderr, "quarnix: unknown command '%.*s' (try: quarnix help)\n",
                 static_cast<int>(command.size()), command.data());
    return 2;
}
