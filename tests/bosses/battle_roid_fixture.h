#pragma once

#include <array>
#include <vector>

#include "battle/damage_text_manager.h"
#include "bosses/mech_attack.h"
#include "bosses/mech_bomb_manager.h"
#include "bosses/mech_state.h"
#include "engine/core/runner.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layers.h"
#include "scenes/battle_roid.h"
#include "scenes/battle_units.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/battle_scene_fixture.h"

namespace bosses::testing {

using battle::testing::TargetDummy;

// A battle scene with the HUD and the scene managers, the Battle Roid's pools, its two boxes,
// twelve drop points and one boss of the chosen difficulty, active, its vision switched off so
// that the tests list its targets themselves.
class BattleRoidTest : public battle::testing::BattleScene {
  protected:
    // A fixed seed makes the random draws the same on each run.
    BattleRoidTest() { engine::Rng().Seed(1); }

    void RunSeconds(double s) { runner.RunSeconds(s); }
    void RunFrames(std::int64_t n) { runner.RunFrames(n); }

    static scenes::MechSpec Spec() {
        scenes::MechSpec spec;
        spec.hp = 1'000'000;
        spec.atk = 10;
        spec.def = 0;
        spec.atkSpeed = 2;
        spec.reach = 8;
        spec.reward = 100;
        spec.cosmicReward = 7;
        spec.position = {0, 0, 0};
        return spec;
    }

    // `arena` changes what the pools are made of.
    void MakeArena(int difficulty, scenes::MechSpec spec = Spec(), scenes::BattleRoidArena arena = {}) {
        // The scene comes first, because the pools, boxes, drop points and boss below are created
        // in the world it sets up.
        StartScene("boss2");
        // Points left by an earlier call in the same test must not be handed to the new boss.
        dropPoints.clear();
        state::DataManager::crtBattleRoidDifficulty(difficulty);
        scenes::CreateDamageNumberPools(world);
        pools = scenes::CreateMechBombPools(world, arena)->GetComponent<MechBombManager>();
        boxes = {scenes::CreateBreakerBox(world, "bombBox", {-2, 0, 0}),
                 scenes::CreateBreakerBox(world, "bombBox2", {2, 0, 0})};
        for (int i = 0; i < 12; ++i) {
            engine::Object* p = world.CreateObject("dropPos" + std::to_string(i));
            // The points form a row along x at z = 60, ten apart: i = 0 gives -55 and i = 11 gives
            // 55.
            p->transform().SetPosition({static_cast<float>(i) * 10 - 55, 0, 60});
            dropPoints.push_back(p);
        }
        mech = scenes::CreateBattleRoid(world, spec, difficulty, nullptr, nullptr, boxes, dropPoints);
        mech->SetActive(true);
        boss = mech->GetComponent<BattleRoidState>();
        machine = mech->GetComponent<BattleRoidAttack>();
        // One frame lets the new components run their start steps before a test touches them.
        RunFrames(1);
    }

    // A soldier stand-in: tagged "Player", one body capsule on the layer "PlayerChild".
    TargetDummy* Soldier(engine::Vector3 at, double hp = 1e30, bool listed = true) {
        // The default of 1e30 hit points lets a soldier outlive a long series of hits, so its
        // record keeps growing.
        TargetDummy* d = Dummy("Player", at, hp);
        d->object().SetLayer(engine::LayerMask::NameToLayer("PlayerChild"));
        auto* body = d->object().AddComponent<engine::CapsuleCollider>();
        body->radius = 0.5f;
        body->height = 2;
        // Centred one unit up with height 2, the capsule reaches from the unit's feet to 2 above
        // them.
        body->center = {0, 1, 0};
        // Needs the boss, so MakeArena must have run. Pass false for a body that blasts can meet
        // but the boss does not have in its list.
        if (listed) boss->detected.emplace_back(d);
        return d;
    }

    TargetDummy* Dummy(const char* tag, engine::Vector3 at, double hp) {
        return battle::testing::MakeDummy(world, tag, at, hp);
    }

    static int Hits(const TargetDummy* d, std::int64_t damage) {
        int n = 0;
        // The comparison adds 1 or 0, so just the hits of exactly this damage are counted.
        for (const auto& h : d->hits) n += h.damage == damage;
        return n;
    }

    engine::HeadlessRunner runner{world};
    MechBombManager* pools = nullptr;
    std::array<engine::Object*, 2> boxes{};
    std::vector<engine::Object*> dropPoints;
    engine::Object* mech = nullptr;
    BattleRoidState* boss = nullptr;
    BattleRoidAttack* machine = nullptr;
};

}  // namespace bosses::testing
