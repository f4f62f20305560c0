#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/preference_store.h"

namespace engine {

// The store the whole process uses; an in-memory one until the app installs another.
PreferenceStore& Prefs();
// Makes `store` the current one and hands back the previous one (which still holds its entries).
// Install at start-up, before anything keeps a reference from Prefs().
std::unique_ptr<PreferenceStore> InstallPreferenceStore(std::unique_ptr<PreferenceStore> store);

inline constexpr const char* kPreferenceFileName = "prefs.sqlite";
// The SQLite store in `dataDir`. When the file cannot be used the reason is logged once and an
// in-memory fallback store is returned (IsFallback), so the game still runs; its progress is then
// not kept, and the file is left untouched for the player to recover.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir);

}  // namespace engine
