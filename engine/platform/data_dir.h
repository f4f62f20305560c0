#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What decides where the game keeps its files; an empty value counts as unset.
struct DataDirSources {
    std::optional<std::string> commandLine;     // --data-dir DIR
    std::optional<std::string> quarnixDataDir;  // $QUARNIX_DATA_DIR
    std::optional<std::string> xdgDataHome;     // $XDG_DATA_HOME, used only when absolute
    std::optional<std::string> home;            // $HOME, else the account's home directory

    static DataDirSources FromEnvironment(std::optional<std::string> commandLine);
};

// The first of: --data-dir, $QUARNIX_DATA_DIR, $XDG_DATA_HOME/quarnix, ~/.local/share/quarnix.
// Without any of them, "quarnix-data" in the working directory.
std::filesystem::path ResolveDataDir(const DataDirSources& sources);

// Creates `dir` and its missing parents, each with owner-only permissions (0700); a directory
// that already exists is left as it is. False, logged, when it cannot be made.
bool EnsureDirectory(const std::filesystem::path& dir);

// The process's data directory. The app passes --data-dir before first use; the first call of
// DataDir() resolves it and creates it.
void SetDataDirFromCommandLine(std::optional<std::string> dir);
const std::filesystem::path& DataDir();

}  // namespace engine
