#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stored version of a saved game in the local stand-in: a short text header, then the bytes.
struct SavedGameVersion {
    std::uint64_t revision = 0;
    std::chrono::milliseconds playedTime{0};
    std::string description;
    std::vector<std::uint8_t> bytes;
};

std::string EncodeSavedGameVersion(const SavedGameVersion& version);
// Nothing when the text is not a whole, well-formed version.
std::optional<SavedGameVersion> DecodeSavedGameVersion(std::string_view text);

// A saved game's name becomes a file name: only letters, digits, '_' and '-', 1 to 100 of them.
bool IsValidSavedGameName(std::string_view name);

}  // namespace engine
