/*
 * Owns the process-wide preference store and opens the SQLite one, with a fallback in memory.
 */
#include "engine/prefs/prefs.h"

#include <string>

#include "engine/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/sqlite_preference_store.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}
}  // namespace

PreferenceStore& Prefs() {
    return *Current();
}

std::unique_ptr<PreferenceStore> InstallPreferenceStore(std::unique_ptr<PreferenceStore> store) {
    // Null is replaced by a fresh in-memory store, so Prefs always has an object to dereference.
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    // After the swap the parameter holds the previous store; references to it from Prefs() stay
    // valid only as long as the caller keeps it.
    std::swap(Current(), store);
    return store;
}

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kPreferenceFileName;
    std::string error;
    if (auto store = SqlitePreferenceStore::Open(file, &error)) return store;
    LogError("prefs: cannot use " + file.string() + " (" + error +
             "); progress of this run is kept in memory only and the file is left as it is");
    return std::make_unique<MemoryPreferenceStore>(true);
}

}  // namespace engine
