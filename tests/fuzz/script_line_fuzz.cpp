// One line of a session script, its widget addresses and its waits.
#include <vector>

#include "engine/script/script_line.h"
#include "tests/fuzz/fuzz_support.h"

// Parses the input against a fixed command table and hands a recognised command's arguments to the
// address, shown-text and wait parsers. The whole input also goes to the address parser, whether
// or not it was a command.
QX_FUZZ_TARGET {
    fuzz::Setup();
    static const std::vector<engine::ScriptCommandSpec> specs = {
        {"load", "load NAME", "", 1, 1, false},       {"press", "press ADDRESS", "", 1, 1, false},
        {"expect", "expect ADDRESS TEXT", "", 2, 2, true}, {"wait", "wait N UNIT", "", 2, 2, false},
        {"echo", "echo [TEXT]", "", 0, 1, true},      {"quit", "quit", "", 0, 0, false},
    };
    const std::string_view text = fuzz::AsText(data, size);
    engine::ScriptLineResult line = engine::ParseScriptLine(text, 1, specs);
    if (line.command) {
        for (const engine::ScriptArgument& a : line.command->args) {
            engine::ParseScriptAddress(a.text);
            engine::ScriptShownText(a.text);
        }
        // expect takes two arguments as well as wait, so the wait parser also meets an address and
        // a text.
        if (line.command->args.size() == 2)
            engine::ParseScriptWait(line.command->args[0].text, line.command->args[1].text);
    }
    engine::ParseScriptAddress(text);
    return 0;
}
