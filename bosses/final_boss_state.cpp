/*
 * Turns hits on the boss into falling hit points, a moving bar and a one-way ladder of fight
 * steps. TakeDamage subtracts, redraws the bar, runs Ladder with the remaining ratio and calls Die
 * at 0, in that order. Ladder steps raise the shield through ShieldOn, which also scatters and
 * re-arms the boxes; while it is up the boss loses nothing, and box hits come back through
 * TakeShieldDmg to wear it down. Ladder drives the weapons by writing their public fields and
 * calling their start methods.
 */
#include "bosses/final_boss_state.h"

#include <algorithm>
#include <string>

#include "battle/damage_text_manager.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "bosses/boss_death.h"
#include "bosses/boss_effects.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/random.h"
#include "state/data_manager.h"

namespace bosses {

using battle::StateBase;
using state::DataManager;

engine::SceneInstance<FinalBossManager> FinalBossManager::m_instance;

namespace {

std::string ShieldCount(int left, int of) {
    return std::to_string(left) + " / " + std::to_string(of);
}

}  // namespace

// Boss ---------------------------------------------------------------------------------------

void FinalBossState::OnStart() {
    audioPlayer = GetComponent<engine::AudioSource>();
    mineState = GetComponent<FinalBossMine>();
    beamState = GetComponent<FinalBossBeam>();
    if (engine::Object* bar = worldHPBar.Get()) slider = bar->GetComponentInChildren<engine::Slider>(true);
    if (auto* s = slider.Get()) s->SetValue(1);
    displayToggles_.Follow(isParticleOn, isDamageTextOn);
    // The rewards are raised in place, so this must run only once: a reward of 200 becomes 300, a
    // cosmicReward of 40 becomes 80. The integer fields stop at their limit instead of
    // overflowing.
    reward = reward * 150 / 100;
    cosmicReward = engine::SaturatingMul(cosmicReward, 2);
    stoneReward = engine::SaturatingMul(stoneReward, 2);
    stonePercent = engine::SaturatingMul(stonePercent, 2);
    // The bar and the ladder measure against this, so HP must hold its full value before the start
    // runs.
    MaxHp = HP;
}

// The shield is read before Ladder can raise it, so the hit that triggers a step still lands in
// full. With 1000 points, a first hit of 100 leaves 900 and raises the shield; a second hit of 100
// then deals 0.
void FinalBossState::TakeDamage(std::int64_t damage, std::uint8_t kind) {
    if (currentState == STATE::Dead) return;
    // Raw damage, no defence and no floor of 1; nothing passes the shield, and no hit heals.
    const std::int64_t dealt = isShieldOn ? 0 : std::max<std::int64_t>(damage, 0);
    HP -= static_cast<double>(dealt);
    if (HP <= 0) HP = 0;
    const float r = MaxHp > 0 ? static_cast<float>(HP) / static_cast<float>(MaxHp) : 0.0f;
    if (auto* s = slider.Get()) s->SetValue(r);
    if (isDamageTextOn) battle::ShowDamageNumber(battle::LabelPoint(hudPos, object()), kind, dealt);
    Ladder(r);
    if (HP <= 0) Die();
}

void FinalBossState::BombDelay(std::int32_t seconds) {
    for (auto* launcher : {blackBombState.Get(), blackBombState2.Get()})
        if (launcher) launcher->bombDelay = seconds;
}

void FinalBossState::BlackHoleStep(float scale, float power) {
    if (engine::Object* hole = blackHole.Get()) hole->transform().SetLocalScale({scale, scale, scale});
    if (auto* h = blackHoleState.Get()) h->blackHolePower = power;
}

// The steps are separate tests, not an else chain, so one heavy hit runs all those it passed, in
// order, and the last values win: a fall from 0.9 to 0.2 leaves a bomb delay of 8, mines at 2 s
// and the hole at scale 9 and pull 18. The flags keep a step from running twice.
void FinalBossState::Ladder(float r) {
    // 0.5 is compared in single precision, the other steps in double.
    const double wide = r;
    FinalBossMine* mines = mineState.Get();
    FinalBossBeam* beam = beamState.Get();
    if (!phase1) {
        phase1 = true;
        ShieldOn();
        for (auto* launcher : {blackBombState.Get(), blackBombState2.Get()})
            if (launcher) launcher->StartBlackBombing();
    }
    // Widening keeps the float's rounding: 850 of 1000 gives about 0.85000002, just above this
    // step, while 700 of 1000 gives about 0.69999999, already below the next one.
    if (!phase2 && wide <= 0.85) {
        phase2 = true;
        ShieldOn();
        // The hole's own start sets its pull back to 3.
        if (auto* h = blackHoleState.Get()) h->blackHolePower = 7;
        Show(blackHole, true);
        if (mines) {
            mines->mineSpawnTime = 4;
            mines->StartMine();
        }
    }
    if (!phase3 && wide < 0.7) {
        phase3 = true;
        ShieldOn();
        BlackHoleStep(5, 10);
        BombDelay(12);
        if (auto* u = ultimate.Get()) u->StartUltimate();
    }
    if (!phase4 && r < 0.5f) {
        phase4 = true;
        BombDelay(10);
        BlackHoleStep(7, 15);
        ShieldOn();
        if (mines) mines->mineSpawnTime = 2.5f;
    }
    if (!phase5 && wide < 0.3) {
        phase5 = true;
        if (beam) {
            beam->beamInterval = 30;
            beam->StartBeam();
        }
        if (mines) mines->mineSpawnTime = 2;
        BombDelay(8);
        ShieldOn();
        BlackHoleStep(9, 18);
    }
    if (!phase6 && wide <= 0.1) {
        phase6 = true;
        if (mines) mines->mineSpawnTime = 1;
        if (beam) beam->beamInterval = 20;
        BombDelay(6);
        ShieldOn();
        BlackHoleStep(12, 23);
    }
}

// Raising a shield that is still up refills it to 200 and the boxes to 50, and counts no break. A
// box yields at most 50 points per arming, so a break takes at least four of them.
void FinalBossState::ShieldOn() {
    const int extent = std::max<int>(x, 1);
    for (auto& handle : shieldBox) {
        FinalBossEnergyBox* box = handle.Get();
        // Rolled before the null check, so an empty slot uses up its two random numbers as well.
        xPos = static_cast<float>(engine::Rng().Range(-extent, extent));
        zPos = static_cast<float>(engine::Rng().Range(-extent, extent));
        const engine::Object* zone = energySpawnZone.Get();
        RandomVector = (zone ? zone->transform().Position() : transform().Position()) + engine::Vector3{xPos, 0, zPos};
        if (!box) continue;
        box->transform().SetPosition(RandomVector);
        box->BoxOn();
    }
    Show(shieldSliderObject, true);
    if (auto* s = shieldSlider.Get()) s->SetValue(1);
    currentShield = maxShield = kShield;
    if (auto* t = shieldText.Get()) t->text = ShieldCount(kShield, kShield);
    if (auto* p = shieldParticle.Get()) p->Play();
    isShieldOn = true;
    if (auto* audio = audioPlayer.Get()) {
        audio->SetClip(shieldOnAudio);
        audio->Play();
    }
}

void FinalBossState::TakeShieldDmg() {
    // The count never wraps: a box hit with the shield down does nothing to it.
    if (!isShieldOn || currentShield == 0) return;
    --currentShield;
    if (auto* t = shieldText.Get()) t->text = ShieldCount(currentShield, maxShield);
    // Past this line the shield is broken: clearing the flag lets the boss be hurt again. Boxes
    // with points left stay armed, but their hits now return at the top.
    if (currentShield > 0) return;
    ++shieldsBroken_;
    isShieldOn = false;
    if (auto* p = shieldParticle.Get()) p->Stop();
    Show(shieldSliderObject, false);
}

// The state is set first: it makes TakeDamage ignore later hits, so the payouts are not repeated
// from there, and the weapons' loops end on it.
void FinalBossState::Die() {
    currentState = STATE::Dead;
    Show(bossBody, false);
    if (BlackHole* hole = blackHoleState.Get())
        if (auto* effect = hole->GetComponent<engine::ParticleEffect>()) effect->Stop();
    SwitchOffEnemyBombs(object().world());
    if (isParticleOn) Show(ExplosionParticle, true);
    PlayOnce(audioPlayer, audioClip);

    DataManager::crystal(DataManager::crystal() + reward);
    DataManager::earnCrystal(DataManager::earnCrystal() + reward);
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateCrystal(DataManager::crystal());
    DataManager::killMonster(engine::SaturatingAdd(DataManager::killMonster(), 1));
    DataManager::killBoss(engine::SaturatingAdd(DataManager::killBoss(), 1));
    DataManager::worldBossClear(engine::SaturatingAdd(DataManager::worldBossClear(), 1));
    if (auto* gm = battle::GameManager::instance()) gm->BossKill(bossIndex);

    const engine::Vector3 labelAt = battle::LabelPoint(hudPos, object());
    battle::PayCosmic(cosmicReward, labelAt, hudCosmicText, isDamageTextOn, isParticleOn, dropParticle);
    engine::Object* spot = cratePosition.Get();
    const int crates = engine::Rng().Range(1, 3);
    for (int i = 0; i < crates; ++i) PlaceBossCrate(object(), crate, cratePosition, spot ? &spot->transform() : nullptr);
    DropCosmicCrates(object(), cosmicCrate, 170, cosmicReward, cratePosition, false);
    if (isHighLevel)
        battle::RollStones(stonePercent, stoneReward, labelAt, darkStoneText, isDamageTextOn, isParticleOn,
                           dropStoneParticle);
    if (FinalBossManager* arena = FinalBossManager::instance()) arena->StopBGM();
}

// Energy box ---------------------------------------------------------------------------------

void FinalBossEnergyBox::TakeDamage(std::int64_t, std::uint8_t) {
    if (currentState == STATE::Dead) return;
    HP -= 1;
    // The 50 is written out here, so a change to kHits must be made in this text as well.
    if (auto* t = hpText.Get()) t->SetText(std::to_string(static_cast<long long>(HP)) + "/50");
    // Told before the death check, so the hit that ends the box still takes its shield point.
    if (FinalBossState* boss = bossState.Get()) boss->TakeShieldDmg();
    if (HP <= 0) {
        currentState = STATE::Dead;
        Die();
    }
}

void FinalBossEnergyBox::Die() {
    if (auto* p = particle.Get()) p->Stop();
    if (auto* t = hpText.Get()) t->object().SetActive(false);
    if (auto* c = capsule.Get()) c->SetEnabled(false);
}

// Also refills a box that still has points. The state must leave Dead, or TakeDamage would go on
// ignoring hits.
void FinalBossEnergyBox::BoxOn() {
    HP = kHits;
    currentState = STATE::Idle;
    if (auto* p = particle.Get()) p->Play();
    if (auto* c = capsule.Get()) c->SetEnabled(true);
    if (auto* t = hpText.Get()) t->object().SetActive(true);
}

// Arena --------------------------------------------------------------------------------------

void FinalBossManager::Arm(int) {
    if (auto* c = bossCollider.Get()) c->SetEnabled(true);
}

}  // namespace bosses
