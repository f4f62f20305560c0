/*
 * Pays out when a temple enemy dies: each Die adds its reward to the balance and the earned total,
 * refreshes the HUD, then leaves the label, effects and fall to FallAfterPayout, which marks the
 * unit dead.
 */
#include "modes/temple_units.h"

#include "battle/in_game_ui_manager.h"
#include "battle/pickup_labels.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;

// The member pointer tells PlacePickupLabel which number of the label type takes the amount, so
// both units can share this routine.
template <class Label>
void TempleUnitState::FallAfterPayout(std::int32_t Label::*field, const engine::TemplateRef& label,
                                      std::int32_t amount, const engine::Handle<engine::ParticleEffect>& particle) {
    if (isDamageTextOn) battle::PlacePickupLabel(field, label, LabelAt(), amount);
    if (isParticleOn) {
        if (auto* e = particle.Get()) e->Play();
        if (auto* e = ExplosionParticle.Get()) e->Play();
    }
    if (auto* audio = audioPlayer.Get())
        if (audioClip) audio->PlayOneShot(audioClip);
    FallDead();
    detected.clear();
}

void TempleMonsterState::SetUp() {
    // Runs in OnStart, before a payout: an authored 30 pays 60, and a value too large to double
    // stops at the type's maximum.
    cosmicReward = engine::SaturatingMul(cosmicReward, 2);
}

void TempleMonsterState::Die() {
    // Stops a second call from paying twice; FallAfterPayout sets the state tested here.
    if (currentState == STATE::Dead) return;
    DataManager::cosmic(engine::SaturatingAdd<std::int64_t>(DataManager::cosmic(), cosmicReward));
    DataManager::earnCosmic(engine::SaturatingAdd<std::int64_t>(DataManager::earnCosmic(), cosmicReward));
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateCosmic(DataManager::cosmic());
    FallAfterPayout(&battle::CosmicText::cosmic, hudCosmicText, cosmicReward, dropParticle);
}

void TempleBossState::Die() {
    if (currentState == STATE::Dead) return;
    DataManager::blueRuby(engine::SaturatingAdd<std::int64_t>(DataManager::blueRuby(), blueRubyReward));
    DataManager::earnBlueRuby(engine::SaturatingAdd<std::int64_t>(DataManager::earnBlueRuby(), blueRubyReward));
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateBlueRuby(DataManager::blueRuby());
    FallAfterPayout(&battle::BlueRubyText::ruby, hudBlueRuby, blueRubyReward, blueParticle);
}

}  // namespace modes
