#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One argument of a script line: a word, or a double-quoted text (escapes \" \\ \n \t).
struct ScriptArgument {
    std::string text;
    bool quoted = false;
};

// One command of a script, as read from its line.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<ScriptArgument> args;
};

// What a command takes. A command whose last argument is a text takes the rest of the line for
// it: unquoted, trimmed of blanks at both ends; or one quoted text (for blanks at the ends, an
// empty text or a line break).
struct ScriptCommandSpec {
    std::string name;
    std::string usage;    // "expect ADDRESS TEXT"
    std::string summary;  // what it does
    int minArgs = 0;
    int maxArgs = 0;
    bool textLast = false;
};

// The outcome of reading one line: a command, nothing (blank or "#" comment), or an error.
struct ScriptLineResult {
    std::optional<ScriptCommand> command;
    std::string error;
};

ScriptLineResult ParseScriptLine(std::string_view line, int lineNumber,
                                 const std::vector<ScriptCommandSpec>& specs);

// A widget's address: "Component.field", "Component.field[i]", or an object path from a scene
// root holding a "/" ("Canvas/Panel/Button").
struct ScriptAddress {
    std::string component;
    std::string field;
    std::optional<std::size_t> index;
    std::string path;

    std::string ToText() const;
};
std::optional<ScriptAddress> ParseScriptAddress(std::string_view text);

// "N seconds" or "N frames" (also "second", "frame", "s", "f"); N a non-negative number, whole
// for frames.
struct ScriptWait {
    enum class Unit { Seconds, Frames };
    Unit unit = Unit::Frames;
    double amount = 0;
};
std::optional<ScriptWait> ParseScriptWait(std::string_view amount, std::string_view unit);

// A text as a script shows it: line breaks and tabs as \n and \t, so one text stays on one line.
std::string ScriptShownText(std::string_view text);

}  // namespace engine
