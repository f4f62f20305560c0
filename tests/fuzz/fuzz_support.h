#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/settings/settings.h"

// What every fuzz target shares: the input as text, a quiet log and a fresh in-memory store.
namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: nothing on standard error (libFuzzer's own output stays readable) and the
// given build settings.
inline void Setup(const char* settingsJson = "{}") {
    static const bool done = [settingsJson] {
        engine::SetLogToStderr(false);
        engine::InstallSettings(engine::Settings::FromText(settingsJson, "fuzz"));
        return true;
    }();
    (void)done;
}

inline engine::PreferenceStore& FreshStore() {
    engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    return engine::Prefs();
}

}  // namespace fuzz

#define QX_FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
