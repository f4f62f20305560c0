#include "modes/defense_units.h"

#include <cmath>

#include "battle/combat_rules.h"
#include "battle/gun.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_attack.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "modes/defense_manager.h"
#include "modes/stored_levels.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;
using STATE = battle::StateBase::STATE;

namespace {

constexpr std::int32_t kRubiesPerMultiple = 10;
constexpr float kRubyFactor = 1.5f;
constexpr std::int32_t kBossSteelBase = 30;

void PlayIf(bool on, const engine::Handle<engine::ParticleEffect>& effect) {
    if (!on) return;
    if (engine::ParticleEffect* e = effect.Get()) e->Play();
}

}  // namespace

StageStats ScaledToStage(double firstHp, double firstAtk, float growth, std::int32_t stage) {
    const float p = std::pow(growth, static_cast<float>(stage) - 1.0f);
    const double factor = static_cast<double>(p);
    return {engine::RoundHalfEven(firstHp * factor),
            engine::ToInt64Saturating(engine::RoundHalfEven(firstAtk * factor))};
}

const engine::MethodTable& DefenseEnemyState::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&StateBase::Methods()).Add("DieSetting", &DefenseEnemyState::DieSetting);
    return t;
}

void DefenseEnemyState::OnEnable() {
    const DefenseManager* manager = DefenseManager::instance();
    const StageStats grown = ScaledToStage(firstHp, firstAtk, Growth(), manager ? manager->stage : 1);
    MaxHP = HP = grown.hp;
    atk = grown.atk;
    // Every release after the first start comes back alive, its bar full.
    if (!Started()) return;
    currentState = STATE::Idle;
    if (engine::Object* bar = hpBar.Get()) bar->SetActive(true);
    if (engine::Slider* s = hpSlider.Get()) s->SetValue(1);
}

void DefenseEnemyState::SetUp() {
    SetReward(DefMultiple());
}

void DefenseEnemyState::Die() {
    if (currentState == STATE::Dead) return;
    Pay();
    if (engine::AudioSource* audio = audioPlayer.Get())
        if (audioClip) audio->PlayOneShot(audioClip);
    FallDead();
    detected.clear();
    Invoke("DieSetting", 1);
}

void DefenseEnemyState::DieSetting() {
    if (engine::Object* bar = hpBar.Get()) bar->SetActive(false);
    ReturnToPool();
    detected.clear();
}

float DefenseMonsterState::Growth() const {
    const DefenseManager* manager = DefenseManager::instance();
    return manager ? manager->commonMultiple : 1.0f;
}

void DefenseMonsterState::SetReward(std::int32_t multiple) {
    rubyReward = battle::ScaledPayout(kRubyFactor, engine::SaturatingMul(kRubiesPerMultiple, multiple));
}

void DefenseMonsterState::Pay() {
    DataManager::ruby(engine::SaturatingAdd<std::int64_t>(DataManager::ruby(), rubyReward));
    DataManager::earnRuby(engine::SaturatingAdd<std::int64_t>(DataManager::earnRuby(), rubyReward));
    if (battle::InGameUIManager* hud = battle::InGameUIManager::instance())
        hud->UpdateRuby(DataManager::ruby());
    PlayIf(isParticleOn, rubyDropParticle);
    PlayIf(isParticleOn, ExplosionParticle);
}

void DefenseMonsterState::ReturnToPool() {
    DefenseManager* manager = DefenseManager::instance();
    if (manager) manager->EnqueueMonster(&object());
    object().SetActive(false);
    if (manager) manager->DieCount(manager->DieCount() + 1);
}

float DefenseBossState::Growth() const {
    const DefenseManager* manager = DefenseManager::instance();
    return manager ? manager->bossMultiple : 1.0f;
}

void DefenseBossState::SetReward(std::int32_t multiple) {
    steelReward = engine::SaturatingAdd(kBossSteelBase, multiple);
}

void DefenseBossState::Pay() {
    PlayIf(isParticleOn, steelParticle);
    PlayIf(isParticleOn, ExplosionParticle);
    DataManager::steel(engine::SaturatingAdd<std::int64_t>(DataManager::steel(), steelReward));
    DataManager::earnSteel(engine::SaturatingAdd<std::int64_t>(DataManager::earnSteel(), steelReward));
    if (battle::InGameUIManager* hud = battle::InGameUIManager::instance())
        hud->UpdateSteelText(DataManager::steel());
}

void DefenseBossState::ReturnToPool() {
    if (DefenseManager* manager = DefenseManager::instance()) manager->EnqueueBossMonster(&object());
    object().SetActive(false);
}

battle::StateBase* PickByDistance(const std::vector<engine::Handle<battle::StateBase>>& candidates,
                                  engine::Vector3 from, bool farthest, float& distance) {
    battle::StateBase* target = nullptr;
    for (const auto& entry : candidates) {
        battle::StateBase* unit = entry.Get();
        if (!unit) continue;
        const float d = engine::Distance(from, unit->transform().Position());
        if (!target || (farthest ? d > distance : d < distance)) {
            target = unit;
            distance = d;
        }
    }
    return target;
}

const engine::MethodTable& DefenseAttack::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("ReadyAction", &DefenseAttack::ReadyAction);
    return t;
}

void DefenseAttack::OnStart() {
    animator = GetComponent<engine::Animator>();
    state = GetComponent<battle::StateBase>();
    agent = GetComponent<engine::NavAgent>();
    if (!isCustomDelay)
        if (const battle::StateBase* s = state.Get()) delay = s->atkSpeed;
    Invoke("ReadyAction", delay);
}

void DefenseAttack::OnPhysicsStep() {
    battle::StateBase* self = state.Get();
    if (!self || self->IsDead()) return;
    engine::Animator* anim = animator.Get();
    engine::NavAgent* nav = agent.Get();

    enemies.clear();
    for (const auto& entry : self->detected)
        if (battle::StateBase* unit = entry.Get(); unit && unit->object().CompareTag("Player"))
            enemies.push_back(entry);

    if (self->detected.empty()) {
        if (self->currentState == STATE::Combat) {
            self->currentState = STATE::Idle;
            if (nav) nav->isStopped = true;
            if (anim) {
                anim->SetBool("IsRun", false);
                anim->SetBool("IsAttack", false);
            }
        }
        return;
    }
    if (enemies.empty()) return;

    float best = 0;
    battle::StateBase* target = PickByDistance(enemies, transform().Position(), Farthest(), best);
    targetState = target;

    if (self->currentState == STATE::Moving) return;
    self->currentState = STATE::Combat;

    const engine::Vector3 goal = target->transform().Position();
    if (best <= self->reach) {
        if (nav) nav->isStopped = true;
        if (anim) anim->SetBool("IsRun", false);
        const float dt = engine::Time::Delta();
        battle::TurnToward(transform(), goal, velocityRoto, rotateSpeedWhenAtk * dt, dt);
        if (!atkReady) return;
        if (isLongAttack)
            if (battle::Gun* g = gun.Get()) g->fire(goal);
        atkReady = false;
        if (anim) {
            anim->SetBool("IsAttack", true);
            anim->SetTrigger("Attack");
        }
        Invoke("ReadyAction", delay);
        target->TakeDamage(self->atk, battle::kNormalHit);
        return;
    }
    if (nav) {
        nav->SetDestination(goal);
        nav->isStopped = false;
    }
    if (anim) {
        anim->SetBool("IsRun", true);
        anim->SetBool("IsAttack", false);
    }
}

}  // namespace modes
