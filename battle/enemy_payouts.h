#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace engine {
class Object;
}

namespace battle {

class StateBase;

// The steps common monsters and the stage boss share.

// Where labels and numbers appear: the unit's label point, or the unit itself without one.
engine::Vector3 LabelPoint(const engine::Handle<engine::Object>& hudPos, const engine::Object& unit);

// A hit on a living enemy: its defence and the floor of 1 apply, hit points stop at 0, the number
// shows (when numbers are on) and the bar follows. True when the hit left it at 0.
bool TakeEnemyHit(StateBase& unit, std::int64_t damage, std::uint8_t kind, bool showNumber,
                  const engine::Handle<engine::Object>& hudPos,
                  const engine::Handle<engine::Slider>& hpSlider);

// The display flags from the stored settings, then kept up to date by the HUD's events.
struct DisplayToggles {
    engine::Subscription particleOn, particleOff, textOn, textOff;
    void Follow(bool& isParticleOn, bool& isDamageTextOn);
};

// The cosmic roll: on a pay, the label (with numbers shown), the drop effect (with effects
// shown), the stored and lifetime totals, the HUD counter and a vibration.
void RollCosmic(std::int32_t chance, std::int32_t amount, engine::Vector3 labelAt,
                const engine::TemplateRef& label, bool isDamageTextOn, bool isParticleOn,
                const engine::Handle<engine::ParticleEffect>& effect);
// The same pay without a roll (a world boss pays its cosmic matter for sure).
void PayCosmic(std::int32_t amount, engine::Vector3 labelAt, const engine::TemplateRef& label,
               bool isDamageTextOn, bool isParticleOn, const engine::Handle<engine::ParticleEffect>& effect);
// The stone roll, without a lifetime total or a vibration.
void RollStones(std::int32_t chance, std::int32_t amount, engine::Vector3 labelAt,
                const engine::TemplateRef& label, bool isDamageTextOn, bool isParticleOn,
                const engine::Handle<engine::ParticleEffect>& effect);

// Makes the unit's bar under the scene's "HPCanvas" and points it at the unit.
engine::Object* MakeHpBar(engine::Object& unit, const engine::TemplateRef& prefab, engine::Vector3 offset,
                          engine::Handle<engine::Canvas>& canvas, engine::Handle<engine::Slider>& slider);

// Plays the explosion (with effects shown) and the death sound where both are set.
void PlayDeathEffects(engine::ParticleEffect* explosion, bool isParticleOn, engine::AudioSource* audio,
                      const engine::AudioClipRef& clip);

}  // namespace battle
