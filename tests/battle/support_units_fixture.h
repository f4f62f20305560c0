#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/player_state.h"
#include "engine/physics/layers.h"
#include "engine/physics/sphere_collider.h"
#include "scenes/battle_units.h"
#include "scenes/support_units.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle::testing {

// A monster stand-in that notes when each hit landed.
class TimedDummy : public TargetDummy {
  public:
    std::vector<double> at;
    void TakeDamage(std::int64_t damage, std::uint8_t kind) override {
        at.push_back(object().world().clock().time);
        TargetDummy::TakeDamage(damage, kind);
    }
};

// The soldier of the stage scenes with its support units from the default table, the effect
// pools and the bomb pool; the soldier's own gun is kept out of range so every hit a monster
// takes comes from a support unit.
class SupportUnitsTest : public BattleTest {
  protected:
    SupportUnitsTest() {
        state::DataManager::atk(1000);
        state::DataManager::atkRange(0.01f);
    }

    void MakeSoldier(engine::Vector3 at = {}) {
        scenes::CreateEffectPools(world);
        scenes::CreateBombSpawner(world, table);
        scenes::SoldierSpec spec;
        scenes::AddSupportUnits(spec, table);
        soldier = scenes::CreateSoldier(world, spec, at)->GetComponent<PlayerState>();
        RunFrames(1);
    }

    // On the "Monster" layer with a small body; out of the soldier's way by default.
    TimedDummy* Monster(engine::Vector3 at, double hp = 1e15, int colliders = 1) {
        engine::Object* o = world.CreateObject("Monster");
        o->SetTag("Monster");
        o->SetLayer(engine::LayerMask::NameToLayer("Monster"));
        o->transform().SetPosition(at);
        auto* d = o->AddComponent<TimedDummy>();
        d->MaxHP = d->HP = hp;
        for (int i = 0; i < colliders; ++i) o->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        return d;
    }

    scenes::SupportUnitTable table;
    PlayerState* soldier = nullptr;
};

}  // namespace battle::testing
