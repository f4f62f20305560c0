/*
 * Turns JSON files into text tables and keeps them by class name for the life of the process.
 * LoadTextTables reads a folder, ParseTextTable checks and builds one table, with ReadText taking
 * the text of each entry, and InstallTextTable stores the result and registers its class. Text
 * classes then fetch their table through FindTextTable. A problem comes back as a message in
 * `error`, which the loader logs before going on to the next file.
 */
#include "texts/text_table.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/json/json.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "texts/text_class.h"

namespace texts {
namespace {

// Each table sits on the heap under its class name, so a pointer from FindTextTable survives the
// adding of other classes; replacing the class's own table ends it.
std::map<std::string, std::unique_ptr<TextTable>, std::less<>>& Tables() {
    static std::map<std::string, std::unique_ptr<TextTable>, std::less<>> tables;
    return tables;
}

bool ReadText(const engine::Json& entry, TextEntry& out, std::string& error) {
    const bool hasText = entry.contains("text"), hasLines = entry.contains("lines");
    const bool hasScenes = entry.contains("byScene");
    // The three forms exclude each other: text together with lines counts 2, an entry with no form
    // counts 0, and both are refused.
    if (int(hasText) + int(hasLines) + int(hasScenes) != 1) {
        error = out.role + ": give one of text, lines or byScene";
        return false;
    }
    if (hasText) {
        if (!entry["text"].is_string()) return error = out.role + ": text is not a text", false;
        out.text = entry["text"].get<std::string>();
    } else if (hasLines) {
        const engine::Json& lines = entry["lines"];
        if (!lines.is_array() || lines.empty()) return error = out.role + ": lines is not a list of texts", false;
        std::vector<std::string> parts;
        for (const engine::Json& line : lines) {
            if (!line.is_string()) return error = out.role + ": a line is not a text", false;
            parts.push_back(line.get<std::string>());
        }
        out.text = engine::Text::JoinLines(parts);
    } else {
        const engine::Json& scenes = entry["byScene"];
        if (!scenes.is_object() || scenes.empty()) return error = out.role + ": byScene is not a map of texts", false;
        for (const auto& [scene, text] : scenes.items()) {
            if (!text.is_string()) return error = out.role + ": byScene." + scene + " is not a text", false;
            out.byScene[scene] = text.get<std::string>();
        }
    }
    return true;
}

}  // namespace

// Linear search giving the first match; a parsed table holds each role once.
const TextEntry* TextTable::Find(std::string_view role) const {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const TextEntry& e) { return e.role == role; });
    return it == entries.end() ? nullptr : &*it;
}

std::size_t TextTable::FontSizeCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const TextEntry& e) { return e.fontSize.has_value(); }));
}

std::optional<TextTable> ParseTextTable(std::string_view json, std::string& error) {
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) return error = "not a JSON object", std::nullopt;
    TextTable table;
    if (!doc->contains("class") || !(*doc)["class"].is_string() || (*doc)["class"].get<std::string>().empty())
        return error = "missing class", std::nullopt;
    table.className = (*doc)["class"].get<std::string>();
    // Messages from here on carry the class name: for class X and role r, a bad text reads "X: r:
    // text is not a text".
    const std::string where = table.className + ": ";
    const engine::Json* rule = doc->contains("rule") ? &(*doc)["rule"] : nullptr;
    if (!rule || !rule->is_string() || (*rule != "A" && *rule != "B"))
        return error = where + "rule is not A or B", std::nullopt;
    table.rule = *rule == "A" ? TextRule::A : TextRule::B;
    if (!doc->contains("texts") || !(*doc)["texts"].is_array())
        return error = where + "texts is not a list", std::nullopt;
    std::set<std::string, std::less<>> roles;
    for (const engine::Json& entry : (*doc)["texts"]) {
        TextEntry e;
        if (!entry.is_object() || !entry.contains("role") || !entry["role"].is_string() ||
            entry["role"].get<std::string>().empty())
            return error = where + "an entry has no role", std::nullopt;
        e.role = entry["role"].get<std::string>();
        // insert reports false for a role already seen, which refuses the whole table rather than
        // letting the later entry win.
        if (!roles.insert(e.role).second) return error = where + e.role + " is given twice", std::nullopt;
        if (!ReadText(entry, e, error)) return error = where + error, std::nullopt;
        if (entry.contains("fontSize")) {
            auto size = engine::JsonToInt64(entry["fontSize"]);
            // The range is checked before the narrowing to int: 1 and 500 pass, 0 and 501 are
            // refused, as is a value that JsonToInt64 gives nothing for.
            if (!size || *size < 1 || *size > 500)
                return error = where + e.role + ": fontSize is not a whole number from 1 to 500", std::nullopt;
            e.fontSize = static_cast<int>(*size);
        }
        table.entries.push_back(std::move(e));
    }
    return table;
}

bool LoadTextTables(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With ec given, a folder that cannot be opened yields no items instead of throwing; ec then
    // tells it from an empty folder, which counts as success.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.path().extension() == ".json") files.push_back(item.path());
    if (ec) {
        engine::LogError("text tables: cannot read " + folder.string());
        return false;
    }
    // Directory order is unspecified. Sorting fixes which file wins when two name the same class:
    // a.json is installed first, then b.json replaces it.
    std::sort(files.begin(), files.end());
    bool all = true;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto table = in ? ParseTextTable(text.str(), error) : std::nullopt;
        if (!in) error = "cannot read the file";
        if (!table) {
            engine::LogError("text table " + file.filename().string() + ": " + error);
            all = false;
            continue;
        }
        InstallTextTable(std::move(*table));
    }
    return all;
}

void InstallTextTable(TextTable table) {
    // The name is copied first because the next line moves the table, className included, into the
    // map.
    const std::string name = table.className;
    Tables()[name] = std::make_unique<TextTable>(std::move(table));
    RegisterTextClassType(*Tables()[name]);
}

const TextTable* FindTextTable(std::string_view className) {
    auto it = Tables().find(className);
    return it == Tables().end() ? nullptr : it->second.get();
}

std::vector<std::string> TextTableNames() {
    std::vector<std::string> names;
    for (const auto& [name, table] : Tables()) names.push_back(name);
    return names;
}

}  // namespace texts
