#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/random.h"
#include "scenes/battle_units.h"
#include "tests/battle/battle_scene_fixture.h"

namespace modes::testing {

// A battle scene with the HP canvas and the number pools the side modes' units use; units are
// put in with Place and start on the next frame.
class SideModeScene : public battle::testing::BattleScene {
  protected:
    SideModeScene() { engine::Rng().Seed(3); }

    void StartArena() {
        StartScene();
        scenes::CreateHpCanvas(world);
        scenes::CreateDamageNumberPools(world);
        world.Frame(1.0f / 60);
    }

    template <class Unit>
    Unit* Place(double hp, std::int64_t def, std::int64_t atk = 0) {
        Unit* unit = nullptr;
        {
            engine::World::Batch batch(world);
            engine::Object* o = world.CreateObject("Unit");
            o->SetTag("Monster");
            unit = o->AddComponent<Unit>();
            unit->HP = unit->MaxHP = hp;
            unit->def = def;
            unit->atk = atk;
            unit->hpBarPrefab = scenes::HpBarTemplate();
            unit->hudPos = world.CreateObject("hudPos", &o->transform());
        }
        return unit;
    }
    void Step() { world.Frame(1.0f / 60); }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }
    template <class Label>
    std::size_t Labels() {
        return world.FindAll<Label>().size();
    }
};

}  // namespace modes::testing
