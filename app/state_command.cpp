#include <cstdio>
#include <filesystem>

#include "app/commands.h"
#include "app/session.h"
#include "engine/json/json.h"
#include "engine/platform/data_dir.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/settings/settings.h"
#include "engine/text/number_text.h"
#include "state/data_manager.h"
#include "state/security_player_prefs.h"

namespace app {
namespace {

engine::Json ToJson(const state::Value& v) {
    return std::visit(
        [](const auto& x) -> engine::Json {
            using T = std::decay_t<decltype(x)>;
            // A float shows as its stored text form reads (0.1, not 0.100000001).
            if constexpr (std::is_same_v<T, float>)
                return engine::ParseDouble(engine::FloatText(x)).value_or(static_cast<double>(x));
            else
                return x;
        },
        v);
}

// Prints every stored property as one JSON object. Runs no scene, takes no lock and writes
// nothing: without a store file it reads from an empty store, so every property shows its
// default; a store file that cannot be read is an error, not a page of defaults.
int DumpState(const Options& options) {
    LoadBuildSettings(options);
    state::SecurityPlayerPrefs::DeriveKeysAhead();  // while the store file is opened
    auto dir = engine::ResolveDataDir(engine::DataDirSources::FromEnvironment(
        options.dataDir.empty() ? std::nullopt : std::optional<std::string>(options.dataDir)));
    const std::filesystem::path file = dir / engine::kPreferenceFileName;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::string reason;
        auto store = engine::SqlitePreferenceStore::OpenReadOnly(file, &reason);
        if (!store) {
            std::fprintf(stderr, "quarnix state dump: the store %s cannot be read (%s)\n", file.c_str(),
                         reason.c_str());
            return 1;
        }
        engine::InstallPreferenceStore(std::move(store));
    } else {
        engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    engine::Json out = engine::Json::object();
    for (const auto& p : state::Properties())
        out[std::string(p.name)] = ToJson(state::DataManager::Get(p.id));
    std::puts(engine::ToPrettyJson(out).c_str());
    return 0;
}

}  // namespace

int RunState(const Options& options) {
    if (options.rest.size() == 1 && options.rest[0] == "dump") return DumpState(options);
    std::fputs("usage: quarnix state dump [--data-dir DIR]\n", stderr);
    return 2;
}

QX_COMMAND("state", "state dump [--data-dir DIR]", "print every stored property as JSON (reads only)",
           RunState);

}  // namespace app
