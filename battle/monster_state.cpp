/*
 * Carries a pooled monster through its life: OnStart sets its payouts and full health once,
 * TakeDamage leads to Die, and Die pays out and books DieSetting, which puts the object back in a
 * spawner's pool or destroys it. OnEnable restores health and state when the pool releases it
 * again. The changes OnStart makes to def and the reward fields overwrite them, so they must run
 * once per object and not on each release.
 */
#include "battle/monster_state.h"

#include "battle/combat_rules.h"
#include "battle/damage_text_manager.h"
#include "battle/enemy_payouts.h"
#include "battle/event_multipliers.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_spawner.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

const engine::MethodTable& MonsterState::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&StateBase::Methods()).Add("DieSetting", &MonsterState::DieSetting);
    return t;
}

void MonsterState::OnStart() {
    def = PenetratedDefence(def, PenetrationPercent());

    displayToggles_.Follow(isParticleOn, isDamageTextOn);

    currentState = STATE::Idle;
    animator = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavAgent>();
    audioPlayer = GetComponent<engine::AudioSource>();
    // HP as it stands here becomes the full value that OnEnable restores, so nothing may lower it
    // before this line.
    MaxHP = HP;

    ApplyPayoutMultipliers();
    SetHpBar();
}

void MonsterState::ApplyPayoutMultipliers() {
    // Together these two lines triple the reward: 100 becomes 150, then 300.
    reward = reward * 150 / 100;
    reward = reward * 2;  // the ad-free status doubles crystal rewards

    // The doubling, helmet, station and event factors build on each other: 10 becomes 20, then 60
    // with the helmet, and a station upgrade of 5 passes a factor of 2.0. Saturating products stop
    // at the integer limit instead of wrapping.
    cosmicReward = engine::SaturatingMul(cosmicReward, 2);
    if (DataManager::ownPlasmaHelmet()) cosmicReward = engine::SaturatingMul(cosmicReward, 3);

    stoneReward = engine::SaturatingMul(stoneReward, 2);
    stonePercent = engine::SaturatingMul(stonePercent, 2);
    if (DataManager::ownGeneralHelmet()) stoneReward = engine::SaturatingMul(stoneReward, 2);

    if (DataManager::ownCosmicStation())
        cosmicReward =
            ScaledPayout(1.5f + 0.1f * static_cast<float>(DataManager::cosmicStationUpgrade()), cosmicReward);
    if (DataManager::ownMysticLab())
        stoneReward =
            ScaledPayout(1.5f + 0.1f * static_cast<float>(DataManager::mysticLabUpgrade()), stoneReward);

    const EventMultipliers events = CurrentEventMultipliers();
    cosmicReward = ScaledPayout(events.eventCosmic, cosmicReward);
    stoneReward = ScaledPayout(events.eventMystic, stoneReward);
    reward = reward * events.eventCrystal;
}

void MonsterState::SetHpBar() {
    hpBar = MakeHpBar(object(), hpBarPrefab, hpBarOffset, hpCanvas, hpSlider);
}

void MonsterState::OnEnable() {
    // Every release from the pool after the first start comes back whole.
    if (!Started()) return;
    currentState = STATE::Idle;
    if (auto* bar = hpBar.Get()) bar->SetActive(true);
    HP = MaxHP;
    if (auto* s = hpSlider.Get()) s->SetValue(1);
}

void MonsterState::TakeDamage(std::int64_t damage, std::uint8_t kind) {
    // A dead unit stays active until DieSetting runs, and this guard keeps hits in that second
    // from paying out again.
    if (currentState == STATE::Dead) return;
    if (TakeEnemyHit(*this, damage, kind, isDamageTextOn, hudPos, hpSlider)) Die();
}

void MonsterState::Die() {
    PlayDeathEffects(ExplosionParticle.Get(), isParticleOn, audioPlayer.Get(), audioClip);
    if (auto* anim = animator.Get()) anim->SetTrigger("IsDead");
    currentState = STATE::Dead;
    if (auto* a = agent.Get()) a->isStopped = true;

    DataManager::crystal(DataManager::crystal() + reward);
    DataManager::earnCrystal(DataManager::earnCrystal() + reward);
    DataManager::killMonster(engine::SaturatingAdd(DataManager::killMonster(), 1));
    if (auto* gm = GameManager::instance()) gm->Quest(questIndex);
    if (auto* hud = InGameUIManager::instance()) hud->UpdateCrystal(DataManager::crystal());

    const engine::Vector3 labelAt = LabelPoint(hudPos, object());
    RollCosmic(cosmicPercent, cosmicReward, labelAt, hudCosmicText, isDamageTextOn, isParticleOn,
               dropParticle);
    if (isHighLevel)
        RollStones(stonePercent, stoneReward, labelAt, darkStoneText, isDamageTextOn, isParticleOn,
                   dropStoneParticle);

    Invoke("DieSetting", 1);
}

void MonsterState::DieSetting() {
    object().SetActive(false);
    if (auto* bar = hpBar.Get()) bar->SetActive(false);
    // The object is reused, so units listed in its last life must not carry over into the next.
    detected.clear();
    // This stays null for a monster that is not recycled and also when its spawner has no
    // instance; both end in Destroy.
    SpawnerPool* home = nullptr;
    if (!notRecycle) {
        if (spawn2)
            home = MonsterSpawner2::instance();
        else
            home = MonsterSpawner::instance();
    }
    if (home)
        home->InsertQueue(&object());
    else
        object().world().Destroy(&object());  // its bar goes with it (OnDestroy)
}

void MonsterState::OnDestroy() {
    if (auto* bar = hpBar.Get()) object().world().Destroy(bar);
}

}  // namespace battle
