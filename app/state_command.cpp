#include <cstdio>
#include <filesystem>

#include "app/commands.h"
#include "app/session.h"
#include "engine/json/json.h"
#include "engine/platform/data_dir.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/settings/settings.h"
#include "engine/text/number_text.h"
#include "state/data_manager.h"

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

// Prints every stored property as one JSON object. Runs no scene and writes nothing: without a
// store file it reads from an empty store, so every property shows its default.
int DumpState(const Options& options) {
    LoadBuildSettings(options);
    auto dir = engine::ResolveDataDir(engine::DataDirSources::FromEnvironment(
        options.dataDir.empty() ? std::nullopt : std::optional<std::string>(options.dataDir)));
    if (std::filesystem::exists(dir / engine::kPreferenceFileName))
        engine::InstallPreferenceStore(engine::OpenPreferenceStore(dir));
    else
        engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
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
