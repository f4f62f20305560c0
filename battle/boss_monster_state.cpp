/*
 * Takes the boss from setup to removal. OnStart lowers its defence and raises its payouts,
 * TakeDamage passes hits to the shared enemy-hit helper, and the hit that helper reports as fatal
 * leads to Die. Die pays crystals and counters, rolls the drops and schedules DieSetting, which
 * clears away the bar and the unit.
 */
#include "battle/boss_monster_state.h"

#include "battle/combat_rules.h"
#include "battle/currency_crates.h"
#include "battle/damage_text_manager.h"
#include "battle/enemy_payouts.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_hp_bar.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

const engine::MethodTable& BossMonsterState::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&StateBase::Methods()).Add("DieSetting", &BossMonsterState::DieSetting);
    return t;
}

void BossMonsterState::OnStart() {
    // Penetration is read once, here, so a later change does not reach this boss. The scaling
    // below also overwrites its own inputs, so a second run would compound it.
    def = PenetratedDefence(def, PenetrationPercent());

    displayToggles_.Follow(isParticleOn, isDamageTextOn);

    // Only these: no event, building or gear multiplier reaches the stage boss.
    reward = reward * 150 / 100;
    cosmicReward = engine::SaturatingMul(cosmicReward, 2);
    stoneReward = engine::SaturatingMul(stoneReward, 2);
    // The stone chance doubles along with the stone amount, while cosmicPercent stays as set.
    stonePercent = engine::SaturatingMul(stonePercent, 2);

    audioPlayer = GetComponent<engine::AudioSource>();
    animator = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavAgent>();
    MaxHP = HP;
    SetHpBar();
}

void BossMonsterState::SetHpBar() {
    hpBar = MakeHpBar(object(), hpBarPrefab, hpBarOffset, hpCanvas, hpSlider);
}

void BossMonsterState::TakeDamage(std::int64_t damage, std::uint8_t kind) {
    // The dead boss stays in the scene until DieSetting, so hits can still arrive; without this
    // check they could pay the rewards again.
    if (currentState == STATE::Dead) return;
    if (TakeEnemyHit(*this, damage, kind, isDamageTextOn, hudPos, hpSlider)) Die();
}

void BossMonsterState::Die() {
    PlayDeathEffects(ExplosionParticle.Get(), isParticleOn, audioPlayer.Get(), audioClip);
    if (auto* anim = animator.Get()) anim->SetTrigger("IsDead");
    currentState = STATE::Dead;
    if (auto* a = agent.Get()) a->isStopped = true;

    DataManager::crystal(DataManager::crystal() + reward);
    if (auto* hud = InGameUIManager::instance()) hud->UpdateCrystal(DataManager::crystal());
    DataManager::earnCrystal(DataManager::earnCrystal() + reward);
    DataManager::killMonster(engine::SaturatingAdd(DataManager::killMonster(), 1));
    DataManager::killBoss(engine::SaturatingAdd(DataManager::killBoss(), 1));
    if (auto* gm = GameManager::instance()) gm->BossKill(bossIndex);

    const engine::Vector3 labelAt = LabelPoint(hudPos, object());
    RollCosmic(cosmicPercent, cosmicReward, labelAt, hudCosmicText, isDamageTextOn, isParticleOn,
               dropParticle);

    // Each pass makes its own draw from 1 to 9999 and pays strictly below the threshold: a
    // cosmicBoxPercent of 100 wins on 1 to 99.
    for (int i = 0; i < kCrateRolls; ++i) {
        if (!ThresholdPays(cosmicBoxPercent, DrawChance()) || !cosmicCrate) continue;
        // The crate's reward builds on the amount already doubled in OnStart, so a configured 50
        // becomes 100 and then 1000 per crate.
        engine::Object* crate =
            object().world().Instantiate(cosmicCrate, transform().Position(), engine::Quaternion::Identity());
        if (auto* c = crate ? crate->GetComponent<CosmicCrate>() : nullptr)
            c->cosmicReward = engine::SaturatingMul(cosmicReward, 10);
    }

    if (isHighLevel)
        RollStones(stonePercent, stoneReward, labelAt, darkStoneText, isDamageTextOn, isParticleOn,
                   dropStoneParticle);

    // The string must match the name registered in Methods.
    Invoke("DieSetting", 10);
}

void BossMonsterState::DieSetting() {
    if (auto* bar = hpBar.Get())
        if (auto* follow = bar->GetComponent<MonsterHPBar>()) follow->Destroy();
    object().world().Destroy(&object());
}

// Covers a boss that is destroyed without DieSetting having run; a handle that no longer resolves
// is skipped.
void BossMonsterState::OnDestroy() {
    if (auto* bar = hpBar.Get()) object().world().Destroy(bar);
}

}  // namespace battle
