#pragma once

#include <memory>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "state/data_manager.h"
#include "state/security_player_prefs.h"

namespace bench {

// A fresh store with a soldier, driven by the autopilot, that holds out on stage 20 for the whole
// run, so the battle goes on at full spawn speed: blows land for 1, and a few shots kill a monster.
inline void StrongSoldier() {
    using DM = state::DataManager;
    engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    state::SecurityPlayerPrefs::Configure(state::SecurityKeys::FromSettings());
    DM::hp(1e18);
    DM::def(4'000'000'000);
    DM::atk(8'000'000'000'000);
    engine::Prefs().SetInt("SpawnSpd", 5);
}

}  // namespace bench
