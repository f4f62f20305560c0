/*
 * Turns script text into structured values. ParseScriptLine splits a line into a command name and
 * arguments and checks them against the given specs; ParseScriptAddress and ParseScriptWait
 * interpret shorter texts, and the remaining functions turn values back into text. Nothing is kept
 * between calls. Bad input comes back as an error text or an empty optional, while a blank or
 * comment line gives a result with neither command nor error.
 */
#include "engine/script/script_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Compares ASCII ranges directly, so the answer does not depend on the locale as isalnum would.
bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsNameChar);
}

// Reads a quoted text at the start of `s` (which begins with '"'); advances `s` past it.
std::optional<std::string> ReadQuoted(std::string_view& s, std::string& error) {
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            // Drops both quotes with the text: in "ab" the closing quote is at index 3, so 4
            // characters go.
            s.remove_prefix(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape and ends in the missing-quote error
        // below.
        if (++i == s.size()) break;
        switch (s[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            default:
                error = std::string("unknown escape \\") + s[i] + " in a quoted text";
                return std::nullopt;
        }
    }
    error = "a quoted text has no closing \"";
    return std::nullopt;
}

}  // namespace

ScriptLineResult ParseScriptLine(std::string_view line, int lineNumber,
                                 const std::vector<ScriptCommandSpec>& specs) {
    ScriptLineResult result;
    std::string_view rest = Trim(line);
    // Only a # at the start makes a comment; further along the line it is ordinary text.
    if (rest.empty() || rest.front() == '#') return result;

    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    const std::string name(rest.substr(0, end));
    rest.remove_prefix(end);
    auto spec = std::find_if(specs.begin(), specs.end(), [&](const auto& s) { return s.name == name; });
    if (spec == specs.end()) {
        result.error = "unknown command '" + name + "' (quarnix script --help lists them)";
        return result;
    }

    ScriptCommand command{lineNumber, name, {}};
    while (true) {
        rest = Trim(rest);
        if (rest.empty()) break;
        // True when the next argument is the last one allowed: with maxArgs 2 and one argument
        // stored, the remaining line becomes the second, blanks included.
        const bool takesRest = spec->textLast && static_cast<int>(command.args.size()) == spec->maxArgs - 1;
        if (rest.front() == '"') {
            auto text = ReadQuoted(rest, result.error);
            if (!text) return result;
            if (takesRest && !Trim(rest).empty()) {
                result.error = "nothing may follow the quoted text; usage: " + spec->usage;
                return result;
            }
            command.args.push_back({std::move(*text), true});
            continue;
        }
        if (takesRest) {
            // Taken as it stands: escapes are not decoded and quotes inside it are kept.
            command.args.push_back({std::string(rest), false});
            break;
        }
        end = 0;
        while (end < rest.size() && !IsBlank(rest[end])) ++end;
        command.args.push_back({std::string(rest.substr(0, end)), false});
        rest.remove_prefix(end);
    }
    const int count = static_cast<int>(command.args.size());
    // Checked after the whole line is read, so a quoting error is reported ahead of a wrong count.
    if (count < spec->minArgs || count > spec->maxArgs) {
        result.error = "usage: " + spec->usage;
        return result;
    }
    result.command = std::move(command);
    return result;
}

// Gives back the form ParseScriptAddress reads: component Body, field parts and index 2 become
// Body.parts[2].
std::string ScriptAddress::ToText() const {
    if (!path.empty()) return path;
    std::string text = component + "." + field;
    if (index) text += "[" + std::to_string(*index) + "]";
    return text;
}

std::optional<ScriptAddress> ParseScriptAddress(std::string_view text) {
    ScriptAddress address;
    // A slash anywhere decides for a path, so dots and brackets in a path are never interpreted.
    if (text.find('/') != std::string_view::npos) {
        // The slash just found proves the text is not empty, which front() and back() require.
        if (text.front() == '/' || text.back() == '/') return std::nullopt;
        address.path = std::string(text);
        return address;
    }
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view component = text.substr(0, dot);
    // Splits at the first dot; a second one stays in the field, where IsName rejects it.
    std::string_view field = text.substr(dot + 1);
    if (const auto open = field.find('['); open != std::string_view::npos) {
        std::string_view digits = field.substr(open + 1);
        // The shortest valid remainder is one digit and the bracket, so [] fails here.
        if (digits.size() < 2 || digits.back() != ']') return std::nullopt;
        digits.remove_suffix(1);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The end check rejects trailing characters as in [2x]; signs, blanks and overflowing
        // numbers fail in from_chars itself.
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        address.index = index;
        field = field.substr(0, open);
    }
    if (!IsName(component) || !IsName(field)) return std::nullopt;
    address.component = std::string(component);
    address.field = std::string(field);
    return address;
}

std::optional<ScriptWait> ParseScriptWait(std::string_view amount, std::string_view unit) {
    ScriptWait wait;
    if (unit == "s" || unit == "second" || unit == "seconds")
        wait.unit = ScriptWait::Unit::Seconds;
    else if (unit == "f" || unit == "frame" || unit == "frames")
        wait.unit = ScriptWait::Unit::Frames;
    else
        return std::nullopt;
    auto [end, ec] = std::from_chars(amount.data(), amount.data() + amount.size(), wait.amount);
    if (ec != std::errc() || end != amount.data() + amount.size()) return std::nullopt;
    // from_chars accepts inf and nan as numbers, so they must be turned away here; 0 is allowed.
    if (!std::isfinite(wait.amount) || wait.amount < 0) return std::nullopt;
    // Frames are whole: 2.0 passes, 1.5 does not.
    if (wait.unit == ScriptWait::Unit::Frames && std::floor(wait.amount) != wait.amount) return std::nullopt;
    return wait;
}

// Shows line breaks and tabs as visible escapes, so the text stays on one line. Backslashes pass
// unchanged, so the result is for display and not for parsing back.
std::string ScriptShownText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

}  // namespace engine
