/*
 * Applies hits to enemies, pays out their drops, and builds their bars and death effects. The
 * functions keep no state of their own: the caller passes in its flags, handles and label point,
 * while the totals live in `DataManager`. A roll decides first and only then shows, stores and
 * reports the gain. Handles and the HUD are tested before use, so an absent one skips its own
 * effect and the totals are still stored.
 */
#include "battle/enemy_payouts.h"

#include "battle/combat_rules.h"
#include "battle/damage_text_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_hp_bar.h"
#include "battle/pickup_labels.h"
#include "battle/state_base.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/platform/platform.h"
#include "engine/present/audio_source.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

engine::Vector3 LabelPoint(const engine::Handle<engine::Object>& hudPos, const engine::Object& unit) {
    const engine::Object* point = hudPos.Get();
    return (point ? point : &unit)->transform().Position();
}

// Meant for a unit that is still alive: a further hit on one already at 0 returns true again, so a
// caller that starts the death on true must stop sending hits after the first. The number shown is
// the damage after defence, not the hit points lost: 50 taken by a unit with 30 left shows 50.
bool TakeEnemyHit(StateBase& unit, std::int64_t damage, std::uint8_t kind, bool showNumber,
                  const engine::Handle<engine::Object>& hudPos,
                  const engine::Handle<engine::Slider>& hpSlider) {
    const std::int64_t taken = DamageTaken(damage, unit.def);
    unit.HP -= static_cast<double>(taken);
    if (unit.HP <= 0) unit.HP = 0;
    if (showNumber) ShowDamageNumber(LabelPoint(hudPos, unit.object()), kind, taken);
    // Runs after the clamp, so the bar gets 0 and not a negative share. `MaxHP` must not be 0
    // here.
    if (auto* s = hpSlider.Get()) s->SetValue(static_cast<float>(unit.HP) / static_cast<float>(unit.MaxHP));
    return unit.HP <= 0;
}

// The handlers keep references to the caller's two flags, so those must live as long as the
// subscriptions in this struct. The stored settings say "off", hence the negation.
void DisplayToggles::Follow(bool& isParticleOn, bool& isDamageTextOn) {
    particleOn = InGameUIManager::particleOn.Subscribe([&isParticleOn] { isParticleOn = true; });
    particleOff = InGameUIManager::particleOff.Subscribe([&isParticleOn] { isParticleOn = false; });
    textOn = InGameUIManager::DmgTextOn.Subscribe([&isDamageTextOn] { isDamageTextOn = true; });
    textOff = InGameUIManager::DmgTextOff.Subscribe([&isDamageTextOn] { isDamageTextOn = false; });
    isParticleOn = !DataManager::offParticle();
    isDamageTextOn = !DataManager::offText();
}

void RollCosmic(std::int32_t chance, std::int32_t amount, engine::Vector3 labelAt,
                const engine::TemplateRef& label, bool isDamageTextOn, bool isParticleOn,
                const engine::Handle<engine::ParticleEffect>& effect) {
    if (DropPays(chance, DrawChance())) PayCosmic(amount, labelAt, label, isDamageTextOn, isParticleOn, effect);
}

void PayCosmic(std::int32_t amount, engine::Vector3 labelAt, const engine::TemplateRef& label,
               bool isDamageTextOn, bool isParticleOn, const engine::Handle<engine::ParticleEffect>& effect) {
    if (isDamageTextOn) PlacePickupLabel(&CosmicText::cosmic, label, labelAt, amount);
    if (isParticleOn)
        if (auto* e = effect.Get()) e->Play();
    // Saturating, so a full total stays at its limit and does not wrap to a negative one. The HUD
    // is given the stored total, not the amount gained.
    DataManager::cosmic(engine::SaturatingAdd(DataManager::cosmic(), amount));
    DataManager::earnCosmic(engine::SaturatingAdd(DataManager::earnCosmic(), amount));
    if (auto* hud = InGameUIManager::instance()) hud->UpdateCosmic(DataManager::cosmic());
    if (DataManager::vibe()) engine::platform::device().Vibrate();
}

void RollStones(std::int32_t chance, std::int32_t amount, engine::Vector3 labelAt,
                const engine::TemplateRef& label, bool isDamageTextOn, bool isParticleOn,
                const engine::Handle<engine::ParticleEffect>& effect) {
    // Leaves before the label and effect, so a failed roll shows nothing.
    if (!DropPays(chance, DrawChance())) return;
    if (isDamageTextOn) PlacePickupLabel(&DarkStoneText::stone, label, labelAt, amount);
    if (isParticleOn)
        if (auto* e = effect.Get()) e->Play();
    DataManager::mysticTicket(engine::SaturatingAdd(DataManager::mysticTicket(), amount));
    if (auto* hud = InGameUIManager::instance()) hud->UpdateStone(DataManager::mysticTicket());
}

// Returns null without a holder, a prefab or a new bar. `canvas` is written in each of these
// cases, null without a holder, but `slider` only once a bar exists. A bar without `MonsterHPBar`
// is still returned, with no target set.
engine::Object* MakeHpBar(engine::Object& unit, const engine::TemplateRef& prefab, engine::Vector3 offset,
                          engine::Handle<engine::Canvas>& canvas, engine::Handle<engine::Slider>& slider) {
    engine::World& world = unit.world();
    engine::Object* holder = world.FindByName("HPCanvas");
    canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
    if (!holder || !prefab) return nullptr;
    engine::Object* bar = world.Instantiate(prefab, &holder->transform());
    if (!bar) return nullptr;
    slider = bar->GetComponentInChildren<engine::Slider>(true);
    if (auto* follow = bar->GetComponent<MonsterHPBar>()) {
        follow->targetTr = &unit;
        follow->offset = offset;
    }
    return bar;
}

// The sound does not depend on the effects setting.
void PlayDeathEffects(engine::ParticleEffect* explosion, bool isParticleOn, engine::AudioSource* audio,
                      const engine::AudioClipRef& clip) {
    if (isParticleOn && explosion) explosion->Play();
    if (clip && audio) audio->PlayOneShot(clip);
}

}  // namespace battle
