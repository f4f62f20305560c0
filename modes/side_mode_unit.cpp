/*
 * Gives side-mode enemies their start, hit handling and fall: OnStart prepares the values and the
 * bar, TakeDamage leads to the unit's own Die, and FallDead sets the state that ends further hits.
 */
#include "modes/side_mode_unit.h"

#include "battle/combat_rules.h"
#include "engine/core/world.h"

namespace modes {

void SideModeUnit::OnStart() {
    def = battle::PenetratedDefence(def, battle::PenetrationPercent());
    displayToggles_.Follow(isParticleOn, isDamageTextOn);
    // SetUp may rescale HP, so it has to come before MaxHP and the bar are set.
    SetUp();
    currentState = STATE::Idle;
    animator = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavAgent>();
    audioPlayer = GetComponent<engine::AudioSource>();
    MaxHP = HP;
    SetHpBar();
}

void SideModeUnit::SetHpBar() {
    hpBar = battle::MakeHpBar(object(), hpBarPrefab, hpBarOffset, hpCanvas, hpSlider);
}

void SideModeUnit::TakeDamage(std::int64_t damage, std::uint8_t kind) {
    if (currentState == STATE::Dead) return;
    if (battle::TakeEnemyHit(*this, damage, kind, isDamageTextOn, hudPos, hpSlider)) Die();
}

void SideModeUnit::OnDestroy() {
    // A bar that was never made or is already gone is skipped.
    if (auto* bar = hpBar.Get()) object().world().Destroy(bar);
}

engine::Vector3 SideModeUnit::LabelAt() const {
    return battle::LabelPoint(hudPos, object());
}

void SideModeUnit::FallDead() {
    if (auto* anim = animator.Get()) anim->SetTrigger("IsDead");
    currentState = STATE::Dead;
    if (auto* a = agent.Get()) a->isStopped = true;
}

}  // namespace modes
