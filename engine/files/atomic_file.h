#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file's contents all at once: written to a temporary file beside it, flushed to the
// disk and renamed over it, so a crash leaves either the old or the new contents, never a mix.
// The file is readable by its owner only. Returns false (and logs) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
