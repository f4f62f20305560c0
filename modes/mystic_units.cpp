/*
 * Scales mystic units before their first frame and handles their deaths. SetUp passes the authored
 * values through the level scaling; Die pays out, marks the unit dead and schedules its removal.
 * PayKill gives the rewards both kinds share, then the monster may leave a ruby crate, while the
 * boss pays rubies and advances the level record. Payouts go into DataManager's totals first, and
 * the HUD, if there is one, is refreshed from them.
 */
#include "modes/mystic_units.h"

#include "battle/combat_rules.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_hp_bar.h"
#include "battle/pickup_labels.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "modes/mystic_rules.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;

namespace {

constexpr float kMonsterRemoval = 2;
constexpr float kBossRemoval = 10;

// Runs after the penetration cut and before MaxHP is taken, so scaling starts from the lowered def
// and the bar's maximum is the scaled HP. The results overwrite the inputs, so a second call would
// scale twice.
template <class Unit>
void ApplyLevel(Unit& unit, MysticUnitKind kind) {
    MysticUnitValues v;
    v.HP = unit.HP;
    v.def = unit.def;
    v.atk = unit.atk;
    v.reward = unit.reward;
    v = ScaleMysticUnit(v, kind, ChosenMysticLevel(), ChosenMysticMultiple());
    unit.HP = v.HP;
    unit.def = v.def;
    unit.atk = v.atk;
    unit.reward = v.reward;
    unit.cosmicReward = v.cosmicReward;
    // The monster has rubyPercent and the boss rubyReward; the requires tests let one template
    // serve both.
    if constexpr (requires { unit.rubyReward; }) unit.rubyReward = v.rubyReward;
    if constexpr (requires { unit.rubyPercent; }) unit.rubyPercent = v.rubyPercent;
}

}  // namespace

const engine::MethodTable& MysticUnitState::Methods() const {
    // Both Die methods schedule the removal by this name, so the strings must stay equal.
    static const engine::MethodTable t =
        engine::MethodTable(&StateBase::Methods()).Add("DieSetting", &MysticUnitState::DieSetting);
    return t;
}

void MysticUnitState::PayKill() {
    DataManager::crystal(DataManager::crystal() + reward);
    DataManager::earnCrystal(DataManager::earnCrystal() + reward);
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateCrystal(DataManager::crystal());
    DataManager::killMonster(engine::SaturatingAdd(DataManager::killMonster(), 1));
    battle::RollCosmic(cosmicPercent, cosmicReward, LabelAt(), hudCosmicText, isDamageTextOn, isParticleOn,
                       dropParticle);
}

void MysticUnitState::DieSetting() {
    if (auto* bar = hpBar.Get())
        if (auto* follow = bar->GetComponent<battle::MonsterHPBar>()) follow->Destroy();
    object().world().Destroy(&object());
}

void MysticMonsterState::SetUp() {
    ApplyLevel(*this, MysticUnitKind::Monster);
}

void MysticMonsterState::Die() {
    // The explosion plays whatever the effects setting.
    battle::PlayDeathEffects(ExplosionParticle.Get(), true, audioPlayer.Get(), audioClip);
    FallDead();
    PayKill();
    if (battle::DropPays(rubyPercent, battle::DrawChance()) && rubyCrate)
        object().world().Instantiate(rubyCrate, transform().Position(), engine::Quaternion::Identity());
    Invoke("DieSetting", kMonsterRemoval);
}

void MysticBossState::SetUp() {
    ApplyLevel(*this, MysticUnitKind::Boss);
}

void MysticBossState::Die() {
    // Keeps a second call from paying again.
    if (currentState == STATE::Dead) return;
    battle::PlayDeathEffects(ExplosionParticle.Get(), isParticleOn, audioPlayer.Get(), audioClip);
    FallDead();
    PayKill();

    DataManager::ruby(engine::SaturatingAdd<std::int64_t>(DataManager::ruby(), rubyReward));
    DataManager::earnRuby(engine::SaturatingAdd<std::int64_t>(DataManager::earnRuby(), rubyReward));
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateRuby(DataManager::ruby());
    if (isDamageTextOn) battle::PlacePickupLabel(&battle::RubyText::ruby, rubyText, LabelAt(), rubyReward);
    if (isParticleOn)
        if (auto* e = rubyDropParticle.Get()) e->Play();

    const std::int32_t level = DataManager::crtUnknownLevel();
    // Only the top level opens another: with a maximum of 7, beating 7 gives 8, while beating 5
    // changes nothing.
    if (level == DataManager::unknownMaxLevel())
        DataManager::unknownMaxLevel(engine::SaturatingAdd(level, 1));
    // Keeps the highest level beaten, so replaying a lower one doesn't reduce it.
    if (DataManager::questMystic() < level) DataManager::questMystic(level);

    Invoke("DieSetting", kBossRemoval);
}

}  // namespace modes
