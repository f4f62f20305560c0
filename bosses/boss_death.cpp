/*
 * Handles what a boss leaves behind when it dies: crates on the ground and bombs still active.
 * DropCosmicCrates makes its crates through PlaceBossCrate, which resolves the crate spot again
 * for the position, while the parent is chosen separately.
 */
#include "bosses/boss_death.h"

#include "battle/combat_rules.h"
#include "battle/currency_crates.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/random.h"

namespace bosses {

namespace {
constexpr int kCosmicCrateRolls = 3;
}

engine::Object* PlaceBossCrate(engine::Object& boss, const engine::TemplateRef& prefab,
                               const engine::Handle<engine::Object>& cratePosition, engine::Transform* parent,
                               bool offset) {
    if (!prefab) return nullptr;
    const engine::Object* spot = cratePosition.Get();
    // The spot is a handle, so it may have gone by now; the boss's own position then stands in.
    engine::Vector3 at = (spot ? spot : &boss)->transform().Position();
    if (offset) {
        // Only x and z are moved, so the crate keeps the spot's height: (10, 0, 5) with x = -2 and
        // z = 0.5 gives (8, 0, 5.5).
        const float x = engine::Rng().Range(-3.0f, 3.0f);
        const float z = engine::Rng().Range(-1.0f, 1.0f);
        at += engine::Vector3{x, 0, z};
    }
    return boss.world().Instantiate(prefab, at, engine::Quaternion::Identity(), parent);
}

void DropCosmicCrates(engine::Object& boss, const engine::TemplateRef& cosmicCrate, std::int32_t threshold,
                      std::int32_t cosmicReward, const engine::Handle<engine::Object>& cratePosition,
                      bool underCrateSpot) {
    engine::Object* spot = cratePosition.Get();
    // With the spot gone the crate gets no parent, even when underCrateSpot is set.
    engine::Transform* parent = underCrateSpot && spot ? &spot->transform() : nullptr;
    for (int i = 0; i < kCosmicCrateRolls; ++i) {
        if (!battle::ThresholdPays(threshold, battle::DrawChance())) continue;
        // The default offset applies, so crates from several paying rolls scatter separately.
        // Without a template this is null, though the rolls are still drawn.
        engine::Object* made = PlaceBossCrate(boss, cosmicCrate, cratePosition, parent);
        if (auto* c = made ? made->GetComponent<battle::CosmicCrate>() : nullptr)
            c->cosmicReward = engine::SaturatingMul(cosmicReward, 10);
    }
}

void SwitchOffEnemyBombs(engine::World& world) {
    for (engine::Object* bomb : world.FindAllWithTag("EnemyBomb"))
        if (bomb->ActiveInHierarchy()) bomb->SetActive(false);
}

}  // namespace bosses
