#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// How a text class applies its table: once before its first frame (A), or at the first enable
// with English selected (B).
enum class TextRule { A, B };

// One element's English text: its role (the text class's field name), the text (lines joined
// with one line feed), and the font size that goes with it, if any.
struct TextEntry {
    std::string role;
    std::string text;
    std::optional<int> fontSize;
    // A text that only some scenes get, by scene name (the boss name of the arenas); empty: all.
    std::map<std::string, std::string, std::less<>> byScene;
};

// The English texts of one text class, in the order they are written.
struct TextTable {
    std::string className;
    TextRule rule = TextRule::A;
    std::vector<TextEntry> entries;

    const TextEntry* Find(std::string_view role) const;
    std::size_t FontSizeCount() const;
};

// The whole table or nothing: a missing or mistyped field, an empty role or a role given twice
// rejects it, with the reason in `error`.
std::optional<TextTable> ParseTextTable(std::string_view json, std::string& error);

// Reads every table (*.json) of a folder; a table that does not read whole is refused with the
// reason in the log and its class then writes nothing. False when any table was refused or the
// folder cannot be read.
bool LoadTextTables(const std::filesystem::path& folder);
// Replaces (or adds) the table of its class.
void InstallTextTable(TextTable table);
const TextTable* FindTextTable(std::string_view className);
std::vector<std::string> TextTableNames();

}  // namespace texts
