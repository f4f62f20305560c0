#pragma once

#include <gtest/gtest.h>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "state/security_player_prefs.h"

namespace state::testing {

// Gives each test a fresh in-memory preference store and the build's default store keys.
class FreshStore : public ::testing::Test {
  protected:
    FreshStore() {
        auto owned = std::make_unique<engine::MemoryPreferenceStore>();
        store = owned.get();
        previous_ = engine::InstallPreferenceStore(std::move(owned));
        SecurityPlayerPrefs::Configure(SecurityKeys::FromSettings());
    }
    ~FreshStore() override { engine::InstallPreferenceStore(std::move(previous_)); }

    engine::MemoryPreferenceStore* store;

  private:
    std::unique_ptr<engine::PreferenceStore> previous_;
};

}  // namespace state::testing
