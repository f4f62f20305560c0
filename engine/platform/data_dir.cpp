/*
 * Picks the directory for the game's files once per process and creates it. DataDir gathers the
 * candidate sources, runs them through ResolveDataDir and keeps the answer in a mutex-guarded
 * state shared with SetDataDirFromCommandLine. A command-line directory therefore counts only if
 * it is set before the first DataDir call.
 */
#include "engine/platform/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {
std::optional<std::string> NonEmpty(std::optional<std::string> value) {
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? NonEmpty(std::string(value)) : std::nullopt;
}

// Looks the user up in the account database, for when HOME is unset or empty. The entry's strings
// point into the local buffer, so the directory is copied before returning.
std::optional<std::string> AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return NonEmpty(std::string(found->pw_dir));
}

struct DataDirState {
    std::mutex mutex;
    std::optional<std::string> commandLine;
    std::optional<std::filesystem::path> resolved;
};
DataDirState& State() {
    static DataDirState state;
    return state;
}
}  // namespace

DataDirSources DataDirSources::FromEnvironment(std::optional<std::string> commandLine) {
    DataDirSources sources;
    sources.commandLine = std::move(commandLine);
    sources.quarnixDataDir = Environment("QUARNIX_DATA_DIR");
    sources.xdgDataHome = Environment("XDG_DATA_HOME");
    sources.home = Environment("HOME");
    if (!sources.home) sources.home = AccountHome();
    return sources;
}

std::filesystem::path ResolveDataDir(const DataDirSources& sources) {
    if (auto dir = NonEmpty(sources.commandLine)) return *dir;
    if (auto dir = NonEmpty(sources.quarnixDataDir)) return *dir;
    // The base-directory convention ignores a relative XDG_DATA_HOME.
    if (auto xdg = NonEmpty(sources.xdgDataHome); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "quarnix";
    if (auto home = NonEmpty(sources.home))
        return std::filesystem::path(*home) / ".local" / "share" / "quarnix";
    return "quarnix-data";
}

bool EnsureDirectory(const std::filesystem::path& dir) {
    std::filesystem::path prefix;
    for (const auto& part : dir) {
        // Builds the path part by part: for /a/b it tries /, /a and /a/b, and those that exist
        // pass through the EEXIST case.
        prefix /= part;
        if (mkdir(prefix.c_str(), 0700) == 0) continue;
        // Saved at once, because the is_directory check may change errno before the message is
        // built.
        const int error = errno;
        std::error_code ignored;
        // A plain file of this name gives EEXIST too, hence the directory check.
        if (error == EEXIST && std::filesystem::is_directory(prefix, ignored)) continue;
        LogError("cannot create the data directory " + prefix.string() + ": " + std::strerror(error));
        return false;
    }
    return true;
}

void SetDataDirFromCommandLine(std::optional<std::string> dir) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.resolved) {
        // Callers may hold the path already; moving it now would split the game's files.
        LogWarning("the data directory is already in use; --data-dir comes too late and is ignored");
        return;
    }
    state.commandLine = std::move(dir);
}

const std::filesystem::path& DataDir() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Resolved once and not reassigned, so the returned reference stays valid after the lock is
    // released. A failed creation is only logged, and the path is kept.
    if (!state.resolved) {
        state.resolved = ResolveDataDir(DataDirSources::FromEnvironment(state.commandLine));
        EnsureDirectory(*state.resolved);
    }
    return *state.resolved;
}

}  // namespace engine
