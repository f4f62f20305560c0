/*
 * Writes a saved game version as one block of text and reads it back, and checks which names a
 * saved game may have. Encoding puts each size in front of the raw content it counts, so
 * descriptions and data may hold line breaks or any other byte. Decoding walks the same fields in
 * the same order through a reader that eats the text from the front, and gives either a whole
 * version or nothing.
 */
#include "engine/services/saved_game_file.h"

#include <charconv>

namespace engine {
namespace {

// Matched byte for byte, line break included: after a change here, texts written earlier no longer
// decode.
constexpr std::string_view kMagic = "quarnix-saved-game 1\n";

class Reader {
  public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // Consumes only on a match; a remainder shorter than the expected text simply compares
    // unequal.
    bool Literal(std::string_view expected) {
        if (rest_.substr(0, expected.size()) != expected) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    // "<key> <decimal>\n"
    template <typename Int>
    bool Field(std::string_view key, Int& value) {
        if (!Literal(key) || !Literal(" ")) return false;
        auto end = rest_.find('\n');
        if (end == std::string_view::npos || end == 0) return false;
        auto [ptr, error] = std::from_chars(rest_.data(), rest_.data() + end, value);
        // The number must fill the line up to its break, so "12x" fails, as does a value too large
        // for the type. The key is already consumed by then, so reading cannot resume after a
        // failure.
        if (error != std::errc() || ptr != rest_.data() + end) return false;
        rest_.remove_prefix(end + 1);
        return true;
    }
    bool Bytes(std::uint64_t count, std::string_view& out) {
        // Compared before the narrowing cast, so a size larger than what is left is refused. The
        // result is a view into the input, not a copy.
        if (count > rest_.size()) return false;
        out = rest_.substr(0, static_cast<size_t>(count));
        rest_.remove_prefix(static_cast<size_t>(count));
        return true;
    }
    bool AtEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

}  // namespace

// A description "Hi" with three bytes of data ends as "description 2", "Hi", "data 3" on lines of
// their own, then the three bytes with nothing after them.
std::string EncodeSavedGameVersion(const SavedGameVersion& version) {
    std::string text(kMagic);
    text += "revision " + std::to_string(version.revision) + "\n";
    text += "played-ms " + std::to_string(version.playedTime.count()) + "\n";
    text += "description " + std::to_string(version.description.size()) + "\n";
    text += version.description;
    text += "\ndata " + std::to_string(version.bytes.size()) + "\n";
    text.append(version.bytes.begin(), version.bytes.end());
    return text;
}

std::optional<SavedGameVersion> DecodeSavedGameVersion(std::string_view text) {
    Reader reader(text);
    SavedGameVersion version;
    std::int64_t playedMs = 0;
    std::uint64_t descriptionSize = 0;
    std::uint64_t dataSize = 0;
    std::string_view description;
    std::string_view data;
    // The checks run left to right and each consumes its part, so their order is the format; it
    // must stay in step with the encoder. Bytes left over at the end reject the text.
    if (!reader.Literal(kMagic) || !reader.Field("revision", version.revision) ||
        !reader.Field("played-ms", playedMs) || playedMs < 0 ||
        !reader.Field("description", descriptionSize) || !reader.Bytes(descriptionSize, description) ||
        !reader.Literal("\n") || !reader.Field("data", dataSize) || !reader.Bytes(dataSize, data) ||
        !reader.AtEnd())
        return std::nullopt;
    version.playedTime = std::chrono::milliseconds(playedMs);
    version.description = std::string(description);
    version.bytes.assign(data.begin(), data.end());
    return version;
}

bool IsValidSavedGameName(std::string_view name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name) {
        // Plain ASCII ranges, independent of the locale; dots and slashes are refused, so a name
        // cannot form a path.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine
